/*
 * Tests the path search on two kinds of graph: hand-made nodes with weighted edges, and a hex
 * board with walls. The search asks a node for its neighbours, the cost to each and an estimate,
 * and keeps its scores inside the nodes themselves. Those scores outlive a search, so the tests
 * also run a second search over the same nodes. An empty path means that there is no way through.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/LibraryError.h"
#include "mathlib/AStar.h"
#include "support/HexPathNode.h"

namespace {
// A node of a hand-made graph: weighted edges and a fixed estimate.
struct GraphNode final : IAStarNode<GraphNode> {
  explicit GraphNode(std::string n) : name(std::move(n)) {}
  std::string name;
  std::vector<std::pair<GraphNode*, float>> edges;
  // Stays at zero in these tests, so the hand-made graphs are searched by cost alone.
  float estimate = 0.0f;
  AStarScore<GraphNode> score;
  int expansions = 0;

  std::vector<GraphNode*> GetAStarNeighbours() override {
    ++expansions;
    std::vector<GraphNode*> out;
    for (auto& e : edges) out.push_back(e.first);
    return out;
  }
  AStarScore<GraphNode>& GetAStarScore() override { return score; }
  float GetAStarHeuristic(GraphNode*) override { return estimate; }
  float GetAStarTraversalCost(GraphNode* n) override {
    for (auto& e : edges)
      if (e.first == n) return e.second;
    // No edge leads to that node: a cost so high that such a step would lose to any real edge
    // here.
    return 1e9f;
  }
};

std::string Names(const std::vector<GraphNode*>& path) {
  std::string s;
  for (GraphNode* n : path) s += n->name;
  return s;
}

TEST(AStarTest, ChainsShortcutsAndTrivialPaths) {
  GraphNode a("a"), b("b"), c("c"), d("d"), lone("x");
  a.edges = {{&b, 1}, {&d, 5}};
  b.edges = {{&c, 1}};
  d.edges = {{&c, 0.5f}};
  // By b the way costs 1 + 1 = 2, by d it costs 5 + 0.5 = 5.5. The cheap last edge does not make
  // up for the dear first one.
  EXPECT_EQ(Names(AStar<GraphNode>::FindPath(&a, &c)), "abc");
  EXPECT_EQ(Names(AStar<GraphNode>::FindPath(&a, &a)), "a");
  EXPECT_TRUE(AStar<GraphNode>::FindPath(&a, &lone).empty());
  EXPECT_FALSE(AStar<GraphNode>::PathExists(&a, &lone));
  // A null start or goal counts as no path; it does not throw.
  EXPECT_FALSE(AStar<GraphNode>::PathExists(nullptr, &a));
  EXPECT_TRUE(AStar<GraphNode>::FindPath(&a, nullptr).empty());

  // The cheap first edge to d is found only after d was queued through the dear one.
  GraphNode s("s"), m("m"), t("t");
  // The direct edge gives t a score of 10 first; through m it drops to 1 + 1 = 2, so both its
  // score and its predecessor must be replaced.
  s.edges = {{&t, 10}, {&m, 1}};
  m.edges = {{&t, 1}};
  EXPECT_EQ(Names(AStar<GraphNode>::FindPath(&s, &t)), "smt");
  EXPECT_EQ(t.score.Previous, &m);
  EXPECT_EQ(t.score.GScore, 2.0f);
}

TEST(AStarTest, SecondSearchResetsTheScoresItMeets) {
  GraphNode a("a"), b("b"), c("c");
  a.edges = {{&b, 1}};
  b.edges = {{&c, 1}, {&a, 1}};
  c.edges = {{&b, 1}};
  ASSERT_EQ(Names(AStar<GraphNode>::FindPath(&a, &c)), "abc");
  // From c the old scores of a and b (from a's search) would block every improvement.
  EXPECT_EQ(Names(AStar<GraphNode>::FindPath(&c, &a)), "cba");
  // Two steps of cost 1 from c. The value left by the first search, where a was the start, would
  // be 0.
  EXPECT_EQ(a.score.GScore, 2.0f);
}

// Going round from a to b and back costs 1 - 3 = -2, so each lap would improve the scores again.
// The goal has no edge leading to it, so reaching it could not end the search either.
TEST(AStarTest, NegativeCostIsRefusedInsteadOfLoopingForEver) {
  GraphNode a("a"), b("b"), c("c");
  a.edges = {{&b, 1}};
  b.edges = {{&a, -3}};
  EXPECT_THROW(AStar<GraphNode>::FindPath(&a, &c), LibraryError);
}

TEST(AStarTest, HexBoardWithWalls) {
  HexPathBoard board(6, 5);
  HexPathNode* from = board.At(0, 2);
  HexPathNode* to = board.At(6, 2);
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  auto open = AStar<HexPathNode>::FindPath(from, to);
  // A path holds both ends, so a distance of n steps gives n + 1 nodes.
  ASSERT_EQ(static_cast<int>(open.size()), from->coordinate.DistanceTo(to->coordinate) + 1);

  // A wall down column 3, open only at the top row: the path bends through the gap.
  for (int row = 0; row < 4; ++row) board.At(3, row)->wall = true;
  auto around = AStar<HexPathNode>::FindPath(from, to);
  ASSERT_FALSE(around.empty());
  EXPECT_EQ(around.front(), from);
  EXPECT_EQ(around.back(), to);
  // Neighbours in the path must be one step apart and off the wall, which rules out a jump across
  // column 3.
  for (size_t i = 1; i < around.size(); ++i) {
    EXPECT_FALSE(around[i]->wall);
    EXPECT_EQ(around[i - 1]->coordinate.DistanceTo(around[i]->coordinate), 1);
  }
  EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](HexPathNode* n) { return n == board.At(3, 4); }));
  EXPECT_GT(around.size(), open.size());

  // Closes the gap at the top row, which cuts the board in two.
  board.At(3, 4)->wall = true;
  EXPECT_TRUE(AStar<HexPathNode>::FindPath(from, to).empty());
  EXPECT_FALSE(AStar<HexPathNode>::PathExists(from, to));
}
}  // namespace
