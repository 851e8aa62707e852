#pragma once
#include <type_traits>
#include <utility>
#include <vector>

#include "mathlib/BinaryTree.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/Comparer.h"

// An unbalanced binary search tree: a left child's value compares less than or equal to its
// parent's, a right child's greater, so equal values always descend to the left.
template <class T>
class BinarySearchTree : public BinaryTree<T> {
 public:
  using typename BinaryTree<T>::Node;
  using typename BinaryTree<T>::NodePtr;
  using BinaryTree<T>::BinaryTree;

  void Add(const T& item) override {
    auto leaf = std::make_shared<Node>(item);
    if (!this->_root) {
      this->_root = leaf;
      return;
    }
    Node* n = this->_root.get();
    while (true) {
      bool left = CompareItems(item, n->Value()) <= 0;
      const NodePtr& child = left ? n->LeftChild() : n->RightChild();
      if (!child) return left ? n->SetLeftChild(leaf) : n->SetRightChild(leaf);
      n = child.get();
    }
  }
  void Insert(const T& item) { Add(item); }
  bool Contains(const T& item) const override { return Find(item) != nullptr; }
  // The node the ordered search stops at.
  virtual NodePtr Find(const T& item) const {
    NodePtr parent;
    return Search(item, parent);
  }
  bool Remove(const T& item) override {
    NodePtr parent;
    NodePtr found = Search(item, parent);
    if (!found) return false;
    this->RemoveNode(found, parent);
    return true;
  }
  // Rebuilds the tree by adding every value again in breadth-first order.
  virtual void Validate() { Rebuild<BinarySearchTree>(); }
  bool IsValidTree() const { return CheckValidity(); }

 protected:
  // The item compared with a stored value; a null pointer on either side is a null reference.
  static int CompareItems(const T& item, const T& stored) {
    if constexpr (std::is_pointer_v<T>) {
      if (item == nullptr || stored == nullptr) CollectionErrors::NullReference();
      return DefaultComparer<std::remove_cv_t<std::remove_pointer_t<T>>>().Compare(*item, *stored);
    } else {
      return DefaultComparer<T>().Compare(item, stored);
    }
  }
  // Ordered search: stops at a node whose value equals the item; otherwise left when the item
  // compares less than or equal, so an equal but different value continues to the left.
  NodePtr Search(const T& item, NodePtr& parent) const {
    NodePtr n = this->_root;
    parent = nullptr;
    while (n) {
      if (n->Value() == item) return n;
      NodePtr next = CompareItems(item, n->Value()) <= 0 ? n->LeftChild() : n->RightChild();
      parent = n;
      n = next;
    }
    parent = nullptr;
    return nullptr;
  }
  // Only parent and child are compared, never a value with distant ancestors.
  virtual bool CheckValidity() const {
    bool valid = true;
    this->WalkBreadthFirst([&](const NodePtr& n) {
      if (n->HasLeftChild() && CompareItems(n->LeftChild()->Value(), n->Value()) > 0) valid = false;
      if (n->HasRightChild() && CompareItems(n->RightChild()->Value(), n->Value()) <= 0) valid = false;
      return valid;
    });
    return valid;
  }
  template <class Tree>
  void Rebuild() {
    if (!this->_root) return;
    Tree rebuilt;
    for (const T& value : this->GetValuesBreadthFirst()) rebuilt.Add(value);
    this->_root = rebuilt.Root();
  }
};
