#pragma once
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "mathlib/CollectionExtensions.h"

// A node of a binary tree; it knows no parent. Links are shared, so a node handed out by a
// traversal stays valid while the caller holds it.
template <class T>
class BinaryTreeNode {
 public:
  using Ptr = std::shared_ptr<BinaryTreeNode>;

  explicit BinaryTreeNode(T value) : _value(std::move(value)) {}
  // Unlinks the subtrees iteratively, so a degenerate tree of any depth is freed without recursion.
  ~BinaryTreeNode() {
    std::vector<Ptr> pending;
    if (_left) pending.push_back(std::move(_left));
    if (_right) pending.push_back(std::move(_right));
    while (!pending.empty()) {
      Ptr node = std::move(pending.back());
      pending.pop_back();
      if (node.use_count() == 1) {
        if (node->_left) pending.push_back(std::move(node->_left));
        if (node->_right) pending.push_back(std::move(node->_right));
      }
    }
  }
  BinaryTreeNode(const BinaryTreeNode&) = delete;
  BinaryTreeNode& operator=(const BinaryTreeNode&) = delete;

  const T& Value() const { return _value; }
  T& Value() { return _value; }
  void SetValue(T value) { _value = std::move(value); }
  const Ptr& LeftChild() const { return _left; }
  const Ptr& RightChild() const { return _right; }
  void SetLeftChild(Ptr node) { _left = std::move(node); }
  void SetRightChild(Ptr node) { _right = std::move(node); }
  bool HasLeftChild() const { return _left != nullptr; }
  bool HasRightChild() const { return _right != nullptr; }
  bool IsLeaf() const { return !_left && !_right; }

  // Nodes in both subtrees, this one not counted.
  int CountNodesBelow() const {
    int count = 0;
    std::queue<const BinaryTreeNode*> open;
    open.push(this);
    while (!open.empty()) {
      const BinaryTreeNode* n = open.front();
      open.pop();
      for (const Ptr& child : {n->_left, n->_right}) {
        if (!child) continue;
        ++count;
        open.push(child.get());
      }
    }
    return count;
  }

  std::string ToString() const {
    std::string text = "Node: " + TextOf(_value);
    if (_left) text += " - L: " + TextOf(_left->_value);
    if (_right) text += " - R: " + TextOf(_right->_value);
    return text;
  }

 private:
  static std::string TextOf(const T& value) { return CollectionExtensions::detail::TextOf(value); }

  T _value;
  Ptr _left;
  Ptr _right;
};
