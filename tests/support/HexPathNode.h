#pragma once
#include <memory>
#include <vector>

#include "mathlib/AStar.h"
#include "mathlib/HexGrid.h"

// A walkable cell of a hex board for path searches: neighbours are the board's non-wall cells around
// it, each step costs 1 and the estimate is the hex distance.
struct HexPathNode final : IAStarNode<HexPathNode> {
  HexCoordinate coordinate;
  const HexGrid<HexPathNode>* grid = nullptr;
  bool wall = false;
  AStarScore<HexPathNode> score;

  std::vector<HexPathNode*> GetAStarNeighbours() override {
    std::vector<HexPathNode*> open;
    for (HexPathNode* n : grid->GetNeighbours(coordinate))
      if (!n->wall) open.push_back(n);
    return open;
  }
  AStarScore<HexPathNode>& GetAStarScore() override { return score; }
  float GetAStarHeuristic(HexPathNode* destination) override {
    return static_cast<float>(coordinate.DistanceTo(destination->coordinate));
  }
  float GetAStarTraversalCost(HexPathNode*) override { return 1.0f; }
};

// A board with a node on every cell.
struct HexPathBoard {
  HexGrid<HexPathNode> grid;
  std::vector<std::unique_ptr<HexPathNode>> nodes;

  HexPathBoard(int width, int height) : grid(width, height) {
    HexCoordinate first = HexCoordinate::FromCartesian(
        {static_cast<float>(width + 1) * -0.5f, static_cast<float>(height) * 0.66f * -0.5f});
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width + 1 - (row & 1); ++column) {
        int x = first.X() + column - (row >> 1), z = first.Z() + row;
        auto node = std::make_unique<HexPathNode>();
        node->coordinate = HexCoordinate(x, -x - z, z);
        node->grid = &grid;
        grid.SetCell(node->coordinate, node.get());
        nodes.push_back(std::move(node));
      }
    }
  }
  // Column and row of the board (the first cell is 0, 0).
  HexPathNode* At(int column, int row) {
    for (auto& n : nodes)
      if (Column(*n) == column && Row(*n) == row) return n.get();
    return nullptr;
  }
  int Row(const HexPathNode& n) const { return n.coordinate.Z() - nodes.front()->coordinate.Z(); }
  int Column(const HexPathNode& n) const { return n.coordinate.X() - nodes.front()->coordinate.X() + (Row(n) >> 1); }
};
