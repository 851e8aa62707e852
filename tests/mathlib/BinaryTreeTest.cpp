/*
 * Tests three trees that share one node type: a plain tree filled level by level, a search tree
 * that keeps its values ordered, and an AVL tree that also keeps itself balanced. Nodes are held
 * by shared pointers, so the tests can hold on to a node and check whether a removal kept it or
 * moved values between nodes. Values are looked up by equality, nodes by identity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LibraryError.h"
#include "mathlib/AVLTree.h"
#include "mathlib/BinarySearchTree.h"
#include "mathlib/BinaryTree.h"

namespace {
using Ints = std::vector<int>;
// Adds the values in the order given, which decides the shape of the tree.
template <class Tree>
Tree Filled(const Ints& values) {
  Tree tree;
  tree.AddRange(values);
  return tree;
}
// Collects the values through the tree's own iterator, which goes in order: left subtree, node,
// right subtree.
template <class Tree>
Ints Walk(const Tree& tree) {
  Ints out;
  for (int v : tree) out.push_back(v);
  return out;
}
// Root, its children and grandchildren by value, -1 for a missing node: "4 (2 6) (1 3 5 7)".
// Every node's subtrees differ in depth by at most one.
bool AllBalanced(const BinaryTree<int>& tree) {
  for (const auto& n : tree.GetNodesBreadthFirst()) {
    // Each child is wrapped in a tree of its own to measure its depth. A missing child counts as
    // 0, so a leaf has balance 0, and a node with a single leaf on the right has 1.
    int balance = BinaryTree<int>(n->RightChild()).Depth() - BinaryTree<int>(n->LeftChild()).Depth();
    if (balance < -1 || balance > 1) return false;
  }
  return true;
}
// Writes the root and its two children, with "-" for a missing one, as in "2 (1 3)"; an empty tree
// is just "-". Deeper levels are left out, so tests that care about them check the values
// separately.
template <class Tree>
std::string Shape(const Tree& tree) {
  auto text = [](const auto& n) { return n ? std::to_string(n->Value()) : std::string("-"); };
  std::string s = text(tree.Root());
  if (!tree.Root()) return s;
  const auto& l = tree.Root()->LeftChild();
  const auto& r = tree.Root()->RightChild();
  return s + " (" + text(l) + " " + text(r) + ")";
}

TEST(BinaryTreeTest, LevelOrderFillAndTraversals) {
  // Filling by level puts 1 at the root, 2 and 3 below it, then 4 and 5 under 2, and 6 and 7 under
  // 3. The orders below can be read off that picture.
  auto tree = Filled<BinaryTree<int>>({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(tree.GetValuesBreadthFirst(), (Ints{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(tree.GetValuesDepthFirst(), (Ints{1, 2, 4, 5, 3, 6, 7}));
  EXPECT_EQ(tree.GetValuesInOrder(), (Ints{4, 2, 5, 1, 6, 3, 7}));
  EXPECT_EQ(Walk(tree), (Ints{4, 2, 5, 1, 6, 3, 7}));
  EXPECT_EQ(tree.GetLeafValues(), (Ints{4, 5, 6, 7}));
  EXPECT_EQ(tree.Count(), 7);
  EXPECT_EQ(tree.Depth(), 3);
  int nodes = 0;
  for (const auto& n : tree.GetNodeEnumerator()) nodes += n != nullptr;
  EXPECT_EQ(nodes, 7);
  std::vector<int> copy(9, 0);
  // Copies in breadth-first order, not in the iterator's order. Seven values from index 2 just
  // fill the nine places; from index 3 they would need ten, so the call throws.
  tree.CopyTo(copy, 2);
  EXPECT_EQ(copy, (Ints{0, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_THROW(tree.CopyTo(copy, 3), LibraryError);
  EXPECT_EQ(copy[8], 7) << "nothing written before the check";
}

TEST(BinaryTreeTest, TextForms) {
  auto tree = Filled<BinaryTree<int>>({1, 2});
  EXPECT_EQ(tree.ToString(), "Tree: (2)\nNode: 1 - L: 2\nNode: 2");
  EXPECT_EQ(BinaryTree<int>().ToString(), "Tree: (0)");
}

TEST(BinaryTreeTest, RemovalMovesValuesNotNodes) {
  auto tree = Filled<BinaryTree<int>>({1, 2, 3, 4, 5, 6, 7});
  auto root = tree.Root();
  // The root has two children, so it takes the value of its in-order predecessor: the rightmost
  // node of the left subtree, 5. That node is the one that disappears, and the root node itself
  // stays.
  EXPECT_TRUE(tree.Remove(1));
  EXPECT_EQ(tree.Root(), root);
  EXPECT_EQ(tree.Count(), 6);
  EXPECT_EQ(Shape(tree), "5 (2 3)");
  EXPECT_EQ(tree.Root()->LeftChild()->LeftChild()->Value(), 4);
  EXPECT_FALSE(tree.Root()->LeftChild()->HasRightChild());
  EXPECT_EQ(tree.Root()->RightChild()->LeftChild()->Value(), 6);

  // One child: the node stays and takes the child's value.
  auto two = tree.Root()->LeftChild();
  EXPECT_TRUE(tree.RemoveNode(two));
  EXPECT_EQ(tree.Root()->LeftChild(), two);
  EXPECT_EQ(two->Value(), 4);
  EXPECT_TRUE(two->IsLeaf());

  EXPECT_FALSE(tree.Remove(42));
  EXPECT_EQ(tree.Count(), 5);
  // A new node with the value 5 equals the root's value but is not part of the tree, so it is
  // refused.
  EXPECT_FALSE(tree.RemoveNode(std::make_shared<BinaryTreeNode<int>>(5)));
  // Two children: the predecessor (the lone left child) moves up.
  EXPECT_TRUE(tree.RemoveNode(tree.Root()));
  EXPECT_EQ(tree.GetValuesBreadthFirst(), (Ints{4, 3, 6, 7}));
  EXPECT_FALSE(tree.Root()->HasLeftChild());
}

TEST(BinaryTreeTest, RepeatsFindsAndEmptyTrees) {
  // By level: root 7, children 3 and 7, and 1 and 7 under the 3. Removing the three sevens, the
  // root's among them, leaves two values.
  auto tree = Filled<BinaryTree<int>>({7, 3, 7, 1, 7});
  EXPECT_EQ(tree.CountItems(7), 3);
  EXPECT_EQ(tree.FindAllDepthFirst(7).size(), 3u);
  EXPECT_EQ(tree.FindInOrder(3), tree.Root()->LeftChild());
  EXPECT_TRUE(tree.FindAllBreathFirst(9).empty());
  EXPECT_TRUE(tree.ContainsNode(tree.Root()->RightChild()));
  EXPECT_FALSE(tree.ContainsNode(std::make_shared<BinaryTreeNode<int>>(7)));
  EXPECT_TRUE(tree.RemoveAll(7));
  EXPECT_FALSE(tree.Contains(7));
  EXPECT_EQ(tree.Count(), 2);

  BinaryTree<int> empty;
  EXPECT_FALSE(empty.Remove(1));
  EXPECT_FALSE(empty.RemoveAll(1));
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.Depth(), 0);
  EXPECT_TRUE(empty.GetNodesBreadthFirst().empty());
  EXPECT_TRUE(empty.GetNodesDepthFirst().empty());
  EXPECT_TRUE(empty.GetValuesInOrder().empty());
  EXPECT_TRUE(empty.GetLeafNodes().empty());
  EXPECT_EQ(empty.FindBreathFirst(1), nullptr);
  EXPECT_EQ(empty.FindDepthFirst(1), nullptr);
  EXPECT_TRUE(Walk(empty).empty());
  // Caught by hand because EXPECT_THROW checks the type alone, while the kind and the parameter
  // name matter here.
  try {
    empty.ContainsNode(nullptr);
    ADD_FAILURE();
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.kind(), LibraryError::Kind::ArgumentNull);
    EXPECT_EQ(e.paramName(), "node");
  }
  EXPECT_THROW(empty.RemoveNode(nullptr), LibraryError);
}

// A chain of 200000 left children, where a function calling itself once per level could run out of
// stack. The depth, the count, both walks and the release of the nodes have to cope with it.
TEST(BinaryTreeTest, DegenerateTreeNeedsNoRecursion) {
  auto root = std::make_shared<BinaryTreeNode<int>>(0);
  auto last = root;
  for (int i = 1; i < 200000; ++i) {
    last->SetLeftChild(std::make_shared<BinaryTreeNode<int>>(-i));
    last = last->LeftChild();
  }
  // Together with clearing root below, this leaves the tree as the sole owner of the chain, so
  // that the nodes are really freed at the end of the block.
  last = nullptr;
  {
    BinaryTree<int> chain(root);
    root = nullptr;
    EXPECT_EQ(chain.Depth(), 200000);
    EXPECT_EQ(chain.Count(), 200000);
    // The deepest node is the leftmost one, so it comes first in order and last in the depth-first
    // walk, which takes a parent before its children.
    EXPECT_EQ(Walk(chain).front(), -199999);
    EXPECT_EQ(chain.GetValuesDepthFirst().back(), -199999);
  }  // and freed without recursion
}

TEST(BinarySearchTreeTest, EqualValuesGoLeftAndRemovalKeepsOrder) {
  auto tree = Filled<BinarySearchTree<int>>({5, 3, 8, 3});
  // The second 3 goes left of 5 and then left again of the equal 3, so it ends up two levels below
  // the root.
  EXPECT_EQ(tree.Root()->LeftChild()->LeftChild()->Value(), 3);
  EXPECT_EQ(Walk(tree), (Ints{3, 3, 5, 8}));
  EXPECT_TRUE(tree.IsValidTree());

  auto other = Filled<BinarySearchTree<int>>({5, 3, 8, 2, 4});
  auto root = other.Root();
  // The largest value on the left of 5 is 4. It moves into the root node, which stays the same
  // object, and the order of the rest is unchanged.
  EXPECT_TRUE(other.Remove(5));
  EXPECT_EQ(other.Root(), root);
  EXPECT_EQ(root->Value(), 4);
  EXPECT_EQ(Walk(other), (Ints{2, 3, 4, 8}));
  EXPECT_TRUE(other.IsValidTree());
  EXPECT_TRUE(other.Contains(8));
  EXPECT_EQ(other.Find(2), root->LeftChild()->LeftChild());
  EXPECT_FALSE(other.Remove(5));
}

TEST(BinarySearchTreeTest, ValidateRebuildsAnUnorderedTree) {
  auto root = std::make_shared<BinaryTreeNode<int>>(1);
  root->SetLeftChild(std::make_shared<BinaryTreeNode<int>>(9));
  root->SetRightChild(std::make_shared<BinaryTreeNode<int>>(0));
  // The constructor takes the nodes as they are, with 9 on the left of 1 and 0 on the right. Order
  // is restored only by the call to Validate.
  BinarySearchTree<int> tree(root);
  EXPECT_FALSE(tree.IsValidTree());
  tree.Validate();
  EXPECT_TRUE(tree.IsValidTree());
  EXPECT_EQ(Walk(tree), (Ints{0, 1, 9}));
}

TEST(BinarySearchTreeTest, NullPointersAreRefusedBeforeAnyChange) {
  int a = 1, b = 2;
  BinarySearchTree<int*> tree;
  tree.Add(&b);
  tree.Add(&a);
  EXPECT_EQ(tree.Root()->LeftChild()->Value(), &a);
  // Both adding and looking up refuse a null pointer, and the unchanged count shows that no node
  // was made for it.
  EXPECT_THROW(tree.Add(nullptr), LibraryError);
  EXPECT_THROW(tree.Contains(nullptr), LibraryError);
  EXPECT_EQ(tree.Count(), 2);
}

TEST(AVLTreeTest, RotationsOnInsert) {
  // The four ways three values can lean: two straight chains, mended by one rotation, and two bent
  // ones, which need two. Each must end with 2 on top.
  for (const Ints& order : {Ints{1, 2, 3}, Ints{3, 1, 2}, Ints{3, 2, 1}, Ints{1, 3, 2}}) {
    auto tree = Filled<AVLTree<int>>(order);
    EXPECT_EQ(Shape(tree), "2 (1 3)") << ::testing::PrintToString(order);
  }
  auto seven = Filled<AVLTree<int>>({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(Shape(seven), "4 (2 6)");
  EXPECT_EQ(seven.GetValuesBreadthFirst(), (Ints{4, 2, 6, 1, 3, 5, 7}));
  EXPECT_EQ(seven.Depth(), 3);
  EXPECT_TRUE(seven.IsValidTree());
}

TEST(AVLTreeTest, RemovalRebalances) {
  auto tree = Filled<AVLTree<int>>({2, 1, 3, 4});
  // Without 1, the root 2 has nothing on the left and two levels on the right (3, then 4), a
  // balance of 2. A rotation to the left brings 3 to the top.
  EXPECT_TRUE(tree.Remove(1));
  EXPECT_EQ(Shape(tree), "3 (2 4)");
  EXPECT_FALSE(tree.Remove(1));

  auto other = Filled<AVLTree<int>>({2, 1, 3, 4});
  EXPECT_TRUE(other.RemoveNode(other.Root()->LeftChild()));
  EXPECT_EQ(Shape(other), "3 (2 4)");
  EXPECT_FALSE(other.RemoveNode(std::make_shared<BinaryTreeNode<int>>(3)));
}

TEST(AVLTreeTest, BalanceAfterASequenceOfInsertsAndDeletes) {
  AVLTree<int> tree;
  Ints kept;
  for (int i = 0; i < 200; ++i) {
    // 211 is prime and i stays below it, so the 200 values are distinct and come in a scattered
    // order. That lets the list of kept values mirror the tree exactly.
    int v = (i * 73) % 211;
    tree.Add(v);
    kept.push_back(v);
    if (i % 3 == 2) {
      // Every third step removes one value. About two thirds of those added remain, so index i / 2
      // is always inside the list: at i = 5 it holds five values and the index is 2.
      int gone = kept[static_cast<size_t>(i) / 2];
      ASSERT_TRUE(tree.Remove(gone));
      kept.erase(std::find(kept.begin(), kept.end(), gone));
    }
    // Checked after each step and not just at the end, since a later rotation could hide an
    // earlier imbalance.
    ASSERT_TRUE(AllBalanced(tree)) << "after step " << i;
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Walk(tree), kept);
  EXPECT_TRUE(tree.IsValidTree());
  // Removal through the base's breadth-first form goes through the ordered removal too.
  BinaryTree<int>& asPlain = tree;
  EXPECT_TRUE(asPlain.Remove(kept.front()));
  EXPECT_EQ(tree.Count(), static_cast<int>(kept.size()) - 1);
  EXPECT_TRUE(AllBalanced(tree));
}
}  // namespace
