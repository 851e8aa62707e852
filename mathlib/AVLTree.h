#pragma once
#include <vector>

#include "mathlib/BinarySearchTree.h"

// A binary search tree kept in height balance by rotations. No node stores a height: a node's balance
// (depth of its right subtree minus that of its left) is recomputed whenever it is needed.
template <class T>
class AVLTree : public BinarySearchTree<T> {
  using Base = BinaryTree<T>;

 public:
  using typename Base::Node;
  using typename Base::NodePtr;
  using BinarySearchTree<T>::BinarySearchTree;

  // Ordered insertion, then every ancestor above the new leaf's parent is examined up to the root.
  void Add(const T& item) override {
    if (!this->_root) return BinarySearchTree<T>::Add(item);
    this->CompareItems(item, item);
    std::vector<NodePtr> path;
    NodePtr n = this->_root;
    auto leaf = std::make_shared<Node>(item);
    while (true) {
      bool left = this->CompareItems(item, n->Value()) <= 0;
      NodePtr child = left ? n->LeftChild() : n->RightChild();
      if (!child) {
        left ? n->SetLeftChild(leaf) : n->SetRightChild(leaf);
        break;
      }
      path.push_back(n);
      n = child;
    }
    NodePtr p = Pop(path), q = Pop(path);
    while (p) {
      int balance = GetBalance(p);
      if (balance == -2 || balance == 2) Balance(p, q, balance);
      p = q;
      q = Pop(path);
    }
  }

  bool Remove(const T& item) override {
    if (!this->_root) return false;
    std::vector<NodePtr> path;
    NodePtr n = this->_root;
    while (n && !(n->Value() == item)) {
      path.push_back(n);
      n = this->CompareItems(item, n->Value()) <= 0 ? n->LeftChild() : n->RightChild();
    }
    if (!n) return false;
    RemoveAndClimb(n, path);
    return true;
  }
  bool RemoveNode(const NodePtr& node) override {
    if (!node) CollectionErrors::ArgumentNull("node");
    if (!this->_root) return false;
    std::vector<NodePtr> path;
    NodePtr n = this->_root;
    while (n && n != node) {
      path.push_back(n);
      n = this->CompareItems(node->Value(), n->Value()) <= 0 ? n->LeftChild() : n->RightChild();
    }
    if (!n) return false;
    RemoveAndClimb(n, path);
    return true;
  }
  void Validate() override { this->template Rebuild<AVLTree>(); }

 protected:
  // The parent is found again by the ordered descent.
  void RemoveNode(NodePtr node, NodePtr) override { RemoveNode(node); }
  // Only the root's balance is examined.
  bool CheckValidity() const override {
    if (!this->_root) return true;
    int balance = GetBalance(this->_root);
    return balance >= -1 && balance <= 1;
  }
  static int GetBalance(const NodePtr& node) {
    return Base::CalculateDepth(node->RightChild()) - Base::CalculateDepth(node->LeftChild());
  }
  virtual void Balance(const NodePtr& node, const NodePtr& parent, int balance) {
    if (balance == -2) {
      int b = GetBalance(node->LeftChild());
      if (b == 1) RotateLeft(node->LeftChild(), node);
      if (b >= -1 && b <= 1) RotateRight(node, parent);
    } else if (balance == 2) {
      int b = GetBalance(node->RightChild());
      if (b == -1) RotateRight(node->RightChild(), node);
      if (b >= -1 && b <= 1) RotateLeft(node, parent);
    }
  }
  virtual void RotateLeft(NodePtr node, const NodePtr& parent) {
    if (!node || !node->HasRightChild()) return;
    NodePtr risen = node->RightChild();
    node->SetRightChild(risen->LeftChild());
    risen->SetLeftChild(node);
    Relink(node, risen, parent);
  }
  virtual void RotateRight(NodePtr node, const NodePtr& parent) {
    if (!node || !node->HasLeftChild()) return;
    NodePtr risen = node->LeftChild();
    node->SetLeftChild(risen->RightChild());
    risen->SetRightChild(node);
    Relink(node, risen, parent);
  }

 private:
  static NodePtr Pop(std::vector<NodePtr>& path) {
    if (path.empty()) return nullptr;
    NodePtr n = std::move(path.back());
    path.pop_back();
    return n;
  }
  void Relink(const NodePtr& node, const NodePtr& risen, const NodePtr& parent) {
    if (!parent) {
      this->_root = risen;
    } else if (parent->LeftChild() == node) {
      parent->SetLeftChild(risen);
    } else {
      parent->SetRightChild(risen);
    }
  }
  // The plain removal step, then the climb from the parent of the node actually unlinked. When the
  // node had two children that is the predecessor's parent, so the nodes between the two are examined
  // too; starting above them could leave that part of the tree out of balance.
  void RemoveAndClimb(const NodePtr& node, std::vector<NodePtr>& path) {
    NodePtr parent = path.empty() ? nullptr : path.back();
    if (node->HasLeftChild() && node->HasRightChild()) {
      path.push_back(node);
      for (NodePtr n = node->LeftChild(); n->HasRightChild(); n = n->RightChild()) path.push_back(n);
    }
    Base::RemoveNode(node, parent);
    NodePtr p = Pop(path), g = Pop(path);
    while (p) {
      int balance = GetBalance(p);
      if (balance == -1 || balance == 1) break;
      if (balance == -2 || balance == 2) Balance(p, g, balance);
      p = g;
      g = Pop(path);
    }
  }
};
