#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/math/Vector3.h"
#include "mathlib/AStar.h"

// One cell of the path grid: a place to stand (on a floor or a one-way platform) or to climb (inside
// a ladder's volume), with the cells one step away.
struct PathNode : IAStarNode<PathNode> {
  int column = 0, row = 0;
  bool standing = false, ladder = false;
  Vector3 position;
  std::vector<PathNode*> neighbours;
  AStarScore<PathNode> score;

  std::vector<PathNode*> GetAStarNeighbours() override { return neighbours; }
  AStarScore<PathNode>& GetAStarScore() override { return score; }
  float GetAStarHeuristic(PathNode* destination) override;
  float GetAStarTraversalCost(PathNode* neighbour) override;
};

// The enemies' path graph over the play plane: unit cells, standing cells linked along their row (and to a ladder
// beside them), ladder cells linked up and down, so floors meet only through ladders. Rebuilt after each building pass
// around a centre height that follows the hero.
class PathGrid : public SingletonBehaviour<PathGrid> {
  CO_OBJECT(PathGrid, SingletonBehaviour<PathGrid>)
 public:
  // Scans the world now: one downward ray per column for the surfaces, the live ladders' volumes.
  void Rescan();
  float CenterY() const { return _centerY; }
  void SetCenterY(float y) { _centerY = y; }
  // Grid height in units (rows).
  int Depth() const { return depth; }
  int Width() const { return width; }

  // The cell holding the point; none outside the grid.
  PathNode* NodeAt(Vector3 point);
  // Cells from the one at `from` to the one at `to`; empty when either is outside or nothing connects them.
  std::vector<PathNode*> FindPath(Vector3 from, Vector3 to);
  int StandingCount() const;
  bool IsScanned() const { return !_nodes.empty(); }

  void Fields(FieldVisitor& v) override;

 private:
  float Bottom() const { return _centerY - static_cast<float>(depth) * 0.5f; }
  float Left() const { return -static_cast<float>(width) * 0.5f; }
  PathNode* Cell(int column, int row);

  int width = 24;
  int depth = 120;
  float _centerY = 0.0f;
  std::vector<PathNode> _nodes;
};
