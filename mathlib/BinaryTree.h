/*
 * Stores values in shared, linked nodes under one root and offers level-order filling, removal,
 * searches and copies. Listings and finds hand a visitor to one of three traversal orders, and the
 * visitor's answer decides whether the walk goes on. The public removals locate a node and its
 * parent; the protected RemoveNode then moves values and links, and derived trees can override it.
 * Iterating the tree itself goes in order, whereas CopyTo and ToString go breadth-first.
 */
#pragma once
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "mathlib/BinaryTreeNode.h"
#include "mathlib/CollectionErrors.h"

// A binary tree of linked nodes, filled level by level, left before right. The ordered trees derive
// from it and replace Add, Contains and the removals. Count and Depth walk the tree every time; every
// walk uses an explicit queue or stack, so degenerate trees never exhaust the call stack.
template <class T>
class BinaryTree {
 public:
  using Node = BinaryTreeNode<T>;
  using NodePtr = typename Node::Ptr;

  BinaryTree() = default;
  explicit BinaryTree(T value) : _root(std::make_shared<Node>(std::move(value))) {}
  explicit BinaryTree(NodePtr root) : _root(std::move(root)) {}
  virtual ~BinaryTree() = default;

  const NodePtr& Root() const { return _root; }
  // Takes the nodes as they are: nothing here checks them against the order a derived tree relies
  // on.
  void SetRoot(NodePtr root) { _root = std::move(root); }
  int Count() const { return _root ? 1 + _root->CountNodesBelow() : 0; }
  int Depth() const { return CalculateDepth(_root); }
  bool IsReadOnly() const { return false; }

  // The first free place in level order.
  virtual void Add(const T& item) {
    auto leaf = std::make_shared<Node>(item);
    if (!_root) {
      _root = leaf;
      return;
    }
    // Each node passed over has both children, so the first gap met is the shallowest, leftmost
    // one. Adding 4 to a root 1 with children 2 and 3 makes it the left child of 2.
    std::queue<Node*> open;
    open.push(_root.get());
    while (!open.empty()) {
      Node* n = open.front();
      open.pop();
      if (!n->HasLeftChild()) return n->SetLeftChild(leaf);
      if (!n->HasRightChild()) return n->SetRightChild(leaf);
      open.push(n->LeftChild().get());
      open.push(n->RightChild().get());
    }
  }
  template <class Range>
  void AddRange(const Range& values) {
    for (const auto& v : values) Add(v);
  }
  void Clear() { _root = nullptr; }
  virtual bool Contains(const T& item) const { return FindBreathFirst(item) != nullptr; }
  bool ContainsNode(const NodePtr& node) const {
    if (!node) CollectionErrors::ArgumentNull("node");
    bool found = false;
    // The assignment inside the negation records the match and ends the walk at once; nodes are
    // compared by identity, not by value.
    WalkBreadthFirst([&](const NodePtr& n) { return !(found = n == node); });
    return found;
  }
  int CountItems(const T& item) const { return static_cast<int>(FindAllBreathFirst(item).size()); }
  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    CollectionErrors::CheckedCopy(GetValuesBreadthFirst(), array, arrayIndex);
  }

  // The first node in breadth-first order that holds the item.
  virtual bool Remove(const T& item) {
    if (!_root) return false;
    // The root has no parent, so it is handled apart from the loop below, which tests children in
    // order to know whose link to change.
    if (_root->Value() == item) {
      RemoveNode(_root, nullptr);
      return true;
    }
    std::queue<NodePtr> open;
    open.push(_root);
    while (!open.empty()) {
      NodePtr n = open.front();
      open.pop();
      // The braces copy the two pointers, so child stays valid while RemoveNode changes the links
      // of n.
      for (const NodePtr& child : {n->LeftChild(), n->RightChild()}) {
        if (child && child->Value() == item) {
          RemoveNode(child, n);
          return true;
        }
      }
      if (n->HasLeftChild()) open.push(n->LeftChild());
      if (n->HasRightChild()) open.push(n->RightChild());
    }
    return false;
  }
  bool RemoveAll(const T& item) {
    if (!_root) return false;
    // Each round searches afresh through the virtual Remove, since a removal can move values
    // between nodes.
    bool removed = false;
    while (Remove(item)) removed = true;
    return removed;
  }
  // Removes that very node.
  virtual bool RemoveNode(const NodePtr& node) {
    if (!node) CollectionErrors::ArgumentNull("node");
    if (!_root) return false;
    if (node == _root) {
      RemoveNode(NodePtr(node), nullptr);
      return true;
    }
    NodePtr parent;
    WalkBreadthFirst([&](const NodePtr& n) {
      // The walk stops at the node whose link leads to the target; a node that is not in this tree
      // leaves parent null and gives false.
      if (n->LeftChild() == node || n->RightChild() == node) parent = n;
      return !parent;
    });
    if (!parent) return false;
    RemoveNode(NodePtr(node), parent);
    return true;
  }

  // The traversal and search family: new arrays, empty for an empty tree; single finds give null.
  std::vector<NodePtr> GetNodesBreadthFirst() const { return Nodes(&BinaryTree::WalkBreadthFirst<Keep>); }
  std::vector<NodePtr> GetNodesDepthFirst() const { return Nodes(&BinaryTree::WalkDepthFirst<Keep>); }
  std::vector<NodePtr> GetNodesInOrder() const { return Nodes(&BinaryTree::WalkInOrder<Keep>); }
  std::vector<T> GetValuesBreadthFirst() const { return Values(GetNodesBreadthFirst()); }
  std::vector<T> GetValuesDepthFirst() const { return Values(GetNodesDepthFirst()); }
  std::vector<T> GetValuesInOrder() const { return Values(GetNodesInOrder()); }
  std::vector<NodePtr> GetLeafNodes() const {
    std::vector<NodePtr> leaves;
    WalkBreadthFirst([&](const NodePtr& n) {
      if (n->IsLeaf()) leaves.push_back(n);
      return true;
    });
    return leaves;
  }
  std::vector<T> GetLeafValues() const { return Values(GetLeafNodes()); }
  NodePtr FindBreathFirst(const T& item) const { return FindFirst(&BinaryTree::WalkBreadthFirst<Keep>, item); }
  NodePtr FindDepthFirst(const T& item) const { return FindFirst(&BinaryTree::WalkDepthFirst<Keep>, item); }
  NodePtr FindInOrder(const T& item) const { return FindFirst(&BinaryTree::WalkInOrder<Keep>, item); }
  std::vector<NodePtr> FindAllBreathFirst(const T& item) const {
    return FindAll(&BinaryTree::WalkBreadthFirst<Keep>, item);
  }
  std::vector<NodePtr> FindAllDepthFirst(const T& item) const {
    return FindAll(&BinaryTree::WalkDepthFirst<Keep>, item);
  }
  std::vector<NodePtr> FindAllInOrder(const T& item) const { return FindAll(&BinaryTree::WalkInOrder<Keep>, item); }

  // Lazy in-order walk with its own stack; it reads the tree as it goes.
  class NodeEnumerator {
   public:
    struct Sentinel {};
    explicit NodeEnumerator(NodePtr root) : _next(std::move(root)) { Step(); }
    const NodePtr& operator*() const { return _current; }
    NodeEnumerator& operator++() {
      Step();
      return *this;
    }
    bool operator==(Sentinel) const { return !_current; }

   private:
    void Step() {
      // _stack holds the nodes whose left side has been entered but which have not been given out
      // yet. For 2 with children 1 and 3, 2 and 1 are pushed and 1 comes out, then 2, whose right
      // child 3 becomes _next, then 3, then null.
      while (_next) {
        _stack.push_back(_next);
        _next = _next->LeftChild();
      }
      if (_stack.empty()) {
        _current = nullptr;
        return;
      }
      _current = _stack.back();
      _stack.pop_back();
      _next = _current->RightChild();
    }
    std::vector<NodePtr> _stack;
    NodePtr _next;
    NodePtr _current;
  };
  struct NodeRange {
    // Holding the root pointer keeps the nodes linked below it alive even if the tree is cleared
    // during the walk.
    NodePtr root;
    NodeEnumerator begin() const { return NodeEnumerator(root); }
    typename NodeEnumerator::Sentinel end() const { return {}; }
  };
  class ValueEnumerator {
   public:
    explicit ValueEnumerator(NodePtr root) : _nodes(std::move(root)) {}
    const T& operator*() const { return (*_nodes)->Value(); }
    ValueEnumerator& operator++() {
      ++_nodes;
      return *this;
    }
    bool operator==(typename NodeEnumerator::Sentinel s) const { return _nodes == s; }

   private:
    NodeEnumerator _nodes;
  };
  NodeRange GetNodeEnumerator() const { return {_root}; }
  ValueEnumerator begin() const { return ValueEnumerator(_root); }
  typename NodeEnumerator::Sentinel end() const { return {}; }

  std::string ToString() const {
    std::string text = "Tree: (" + std::to_string(Count()) + ")";
    WalkBreadthFirst([&](const NodePtr& n) {
      text += "\n" + n->ToString();
      return true;
    });
    return text;
  }

 protected:
  // The removal step: moves values, not nodes; the node passed in stays unless it is a leaf.
  virtual void RemoveNode(NodePtr node, NodePtr parent) {
    // Both pointers are taken by value because a caller may pass _root itself, which is about to
    // be cleared.
    if (node->IsLeaf()) {
      if (!parent) {
        _root = nullptr;
      } else if (parent->LeftChild() == node) {
        parent->SetLeftChild(nullptr);
      } else {
        parent->SetRightChild(nullptr);
      }
      return;
    }
    if (!node->HasLeftChild() || !node->HasRightChild()) {
      // The local pointer keeps the child alive once node lets go of it, so both its subtrees can
      // be taken over in turn. A pointer the caller holds to node now sees the child's former
      // value.
      NodePtr child = node->HasLeftChild() ? node->LeftChild() : node->RightChild();
      SwapValues(*node, *child);
      node->SetLeftChild(child->LeftChild());
      node->SetRightChild(child->RightChild());
      return;
    }
    // Two children: the in-order predecessor's value moves up and the predecessor is unlinked.
    NodePtr predecessor = node->LeftChild(), predecessorParent;
    // The predecessor is the rightmost node of the left subtree, so it has no right child and its
    // left subtree can take its place. Removing 5 with left child 3 (children 2 and 4) and right
    // child 8 puts 4 in the node and unlinks the old 4 from 3.
    while (predecessor->HasRightChild()) {
      predecessorParent = predecessor;
      predecessor = predecessor->RightChild();
    }
    SwapValues(*node, *predecessor);
    if (predecessorParent) {
      predecessorParent->SetRightChild(predecessor->LeftChild());
    } else {
      node->SetLeftChild(predecessor->LeftChild());
    }
  }
  static int CalculateDepth(const NodePtr& node) {
    if (!node) return 0;
    int depth = 0;
    std::queue<std::pair<const Node*, int>> open;
    // Each entry carries its level, counted from 1, so a lone node has depth 1. The raw pointers
    // rely on the tree holding its nodes during the walk.
    open.push({node.get(), 1});
    while (!open.empty()) {
      auto [n, level] = open.front();
      open.pop();
      depth = std::max(depth, level);
      if (n->HasLeftChild()) open.push({n->LeftChild().get(), level + 1});
      if (n->HasRightChild()) open.push({n->RightChild().get(), level + 1});
    }
    return depth;
  }
  static void SwapValues(Node& a, Node& b) { std::swap(a.Value(), b.Value()); }

  // Walks from the root; `visit` answers whether to go on.
  template <class Visit>
  void WalkBreadthFirst(Visit&& visit) const {
    if (!_root) return;
    std::queue<NodePtr> open;
    open.push(_root);
    while (!open.empty()) {
      NodePtr n = std::move(open.front());
      open.pop();
      if (!visit(n)) return;
      if (n->HasLeftChild()) open.push(n->LeftChild());
      if (n->HasRightChild()) open.push(n->RightChild());
    }
  }
  // Pre-order.
  template <class Visit>
  void WalkDepthFirst(Visit&& visit) const {
    if (!_root) return;
    std::vector<NodePtr> open{_root};
    while (!open.empty()) {
      NodePtr n = std::move(open.back());
      open.pop_back();
      if (!visit(n)) return;
      // Right goes on the stack first so that left is popped first: 1 with children 2 and 3 comes
      // out as 1, 2, 3.
      if (n->HasRightChild()) open.push_back(n->RightChild());
      if (n->HasLeftChild()) open.push_back(n->LeftChild());
    }
  }
  template <class Visit>
  void WalkInOrder(Visit&& visit) const {
    for (const NodePtr& n : GetNodeEnumerator())
      if (!visit(n)) return;
  }

  NodePtr _root;

 private:
  using Keep = std::function<bool(const NodePtr&)>;
  using Walk = void (BinaryTree::*)(Keep&&) const;

  // A pointer to a member template needs one fixed visitor type, so the lambda is wrapped in a
  // Keep and the same code serves all three orders.
  std::vector<NodePtr> Nodes(Walk walk) const {
    std::vector<NodePtr> nodes;
    (this->*walk)([&](const NodePtr& n) {
      nodes.push_back(n);
      return true;
    });
    return nodes;
  }
  NodePtr FindFirst(Walk walk, const T& item) const {
    NodePtr found;
    (this->*walk)([&](const NodePtr& n) {
      // Matched with ==, so when T is a raw pointer the addresses are compared, not what they
      // point to.
      if (n->Value() == item) found = n;
      return !found;
    });
    return found;
  }
  std::vector<NodePtr> FindAll(Walk walk, const T& item) const {
    std::vector<NodePtr> found;
    (this->*walk)([&](const NodePtr& n) {
      if (n->Value() == item) found.push_back(n);
      return true;
    });
    return found;
  }
  static std::vector<T> Values(const std::vector<NodePtr>& nodes) {
    std::vector<T> values;
    values.reserve(nodes.size());
    for (const NodePtr& n : nodes) values.push_back(n->Value());
    return values;
  }
};
