/*
 * Turns the level's colliders into a graph of unit cells and searches it with A*. Rescan fills one
 * row-major vector in passes: positions, standing flags from downward rays, ladder flags from
 * collider bounds, and last the links, which need both flags complete. Links and returned paths
 * are raw pointers into that vector, so none taken before a rescan may be used after it.
 */
#include "building/PathGrid.h"

#include <cmath>

#include "building/Ladder.h"
#include "character/LayerMasks.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectQueries.h"

CO_REGISTER(PathGrid, SingletonBehaviour<PathGrid>) {}

void PathGrid::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("width", width);
  v.Field("depth", depth);
}

float PathNode::GetAStarHeuristic(PathNode* destination) {
  // Steps along the grid cost at least 1 each, so this column plus row distance never exceeds the
  // real cost, as A* needs for a cheapest path.
  return std::fabs(static_cast<float>(destination->column - column)) +
         std::fabs(static_cast<float>(destination->row - row));
}

float PathNode::GetAStarTraversalCost(PathNode* neighbour) {
  // Climbing is slower than walking.
  return neighbour->row != row ? 2.0f : 1.0f;
}

PathNode* PathGrid::Cell(int column, int row) {
  // The size fields are set before any scan has run, so the empty check is what guards an
  // unscanned grid.
  if (column < 0 || row < 0 || column >= width || row >= depth || _nodes.empty()) return nullptr;
  return &_nodes[static_cast<size_t>(row * width + column)];
}

PathNode* PathGrid::NodeAt(Vector3 point) {
  // Flooring matters left of and below the grid: -0.3 becomes -1 and is rejected, where a plain
  // cast would give cell 0.
  return Cell(static_cast<int>(std::floor(point.x - Left())), static_cast<int>(std::floor(point.y - Bottom())));
}

void PathGrid::Rescan() {
  if (width <= 0 || depth <= 0) return;
  _nodes.assign(static_cast<size_t>(width * depth), PathNode{});
  const float left = Left(), bottom = Bottom();
  for (int r = 0; r < depth; r++)
    for (int c = 0; c < width; c++) {
      PathNode& n = *Cell(c, r);
      n.column = c;
      n.row = r;
      n.position = Vector3(left + static_cast<float>(c) + 0.5f, bottom + static_cast<float>(r), 0.0f);
    }
  // A cell stands on a surface whose top lies in its lowest quarter.
  const float top = bottom + static_cast<float>(depth);
  for (int c = 0; c < width; c++) {
    // The ray starts half a unit above the grid and, being depth + 1 long, ends half a unit below
    // it.
    const Vector3 origin(left + static_cast<float>(c) + 0.5f, top + 0.5f, 0.0f);
    for (const RaycastHit& hit :
         Physics::RaycastAll(origin, Vector3::down, static_cast<float>(depth) + 1.0f,
                             LayerMasks::Ground | LayerMasks::OneWayPlatform, QueryTriggerInteraction::Ignore)) {
      const float above = hit.point.y - bottom;
      // The added quarter lets a surface just under a cell's bottom edge count for that cell: 7.8
      // gives row 8, while 7.7 gives row 7.
      const int r = static_cast<int>(std::floor(above + 0.25f));
      if (PathNode* n = Cell(c, r)) n->standing = true;
    }
  }
  for (Ladder* ladder : FindObjectsOfType<Ladder>(false)) {
    const auto* box = ladder->GetComponent<BoxCollider>();
    if (!box) continue;
    const Bounds b = box->bounds();
    for (int r = 0; r < depth; r++)
      for (int c = 0; c < width; c++) {
        PathNode& n = *Cell(c, r);
        // Sideways any overlap with the ladder's box counts, but in height the middle of the cell
        // must lie inside it.
        if (std::fabs(n.position.x - b.center.x) < 0.5f + b.extents.x && n.position.y + 0.5f >= b.min().y &&
            n.position.y + 0.5f <= b.max().y)
          n.ladder = true;
      }
  }
  for (int r = 0; r < depth; r++)
    for (int c = 0; c < width; c++) {
      PathNode& n = *Cell(c, r);
      if (!n.standing && !n.ladder) continue;
      // Sideways between places to stand or climb: off a ladder's top onto the floor beside it.
      for (int dc : {-1, 1})
        if (PathNode* s = Cell(c + dc, r); s && (s->standing || s->ladder) && (n.standing || s->standing))
          n.neighbours.push_back(s);
      // Both cells must be ladder cells, so a floor is never linked straight to one above it.
      for (int dr : {-1, 1})
        if (PathNode* s = Cell(c, r + dr); s && n.ladder && s->ladder) n.neighbours.push_back(s);
    }
}

std::vector<PathNode*> PathGrid::FindPath(Vector3 from, Vector3 to) {
  return AStar<PathNode>::FindPath(NodeAt(from), NodeAt(to));
}

int PathGrid::StandingCount() const {
  int n = 0;
  for (const PathNode& node : _nodes) n += node.standing ? 1 : 0;
  return n;
}
