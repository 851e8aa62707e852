#include "building/PathSeeker.h"

#include <chrono>

#include "building/PathGrid.h"

namespace {
// A torso stands a little above its floor's cell: the first cell to stand or climb in at most
// this many rows below the point.
constexpr int kRowsBelow = 3;

PathNode* WalkableAt(PathGrid& grid, Vector3 point) {
  for (int i = 0; i <= kRowsBelow; i++) {
    PathNode* n = grid.NodeAt(point - Vector3(0.0f, static_cast<float>(i), 0.0f));
    if (n && (n->standing || n->ladder)) return n;
  }
  return nullptr;
}
}  // namespace

void PathSeeker::StartPath(Vector3 from, Vector3 to) {
  _from = from;
  _to = to;
  _pending = true;
}

bool PathSeeker::Process() {
  if (!_pending) return false;
  if (!_measure) return Search();
  const auto begin = std::chrono::steady_clock::now();
  const bool answered = Search();
  _searchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return answered;
}

bool PathSeeker::Search() {
  _pending = false;
  _searches++;
  _result.error = true;
  _result.vectorPath.clear();
  PathGrid* grid = PathGrid::Instance();
  if (!grid) return true;
  if (!grid->IsScanned()) grid->Rescan();
  const std::vector<PathNode*> cells = AStar<PathNode>::FindPath(WalkableAt(*grid, _from), WalkableAt(*grid, _to));
  if (cells.empty()) return true;
  // Only the turns are kept: where a walk meets a climb and the ends.
  for (size_t i = 0; i < cells.size(); i++) {
    const bool end = i == 0 || i + 1 == cells.size();
    const bool turn = !end && (cells[i - 1]->row == cells[i]->row) != (cells[i]->row == cells[i + 1]->row);
    if (end || turn) _result.vectorPath.push_back(cells[i]->position);
  }
  _result.error = false;
  return true;
}
