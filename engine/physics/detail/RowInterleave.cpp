#include "engine/physics/detail/RowInterleave.h"

#include <algorithm>

namespace physics_internal {

int RowInterleave::Find(int body) {
  while (_parent[body] != body) {
    _parent[body] = _parent[_parent[body]];
    body = _parent[body];
  }
  return body;
}

void RowInterleave::Order(int bodyCount, int* order, int rowCount, const int* bodyA, const int* bodyB) {
  if (rowCount < 2 * kLanes || bodyCount <= 0) return;
  _parent.resize(bodyCount);
  for (int i = 0; i < bodyCount; i++) _parent[i] = i;
  for (int j = 0; j < rowCount; j++) {
    const int a = bodyA[order[j]], b = bodyB[order[j]];
    if (a == kNoBody || b == kNoBody) continue;
    const int ra = Find(a), rb = Find(b);
    if (ra != rb) _parent[std::max(ra, rb)] = std::min(ra, rb);
  }
  _rowsOf.assign(bodyCount, 0);
  _rowLane.resize(rowCount);
  for (int j = 0; j < rowCount; j++) {
    const int a = bodyA[order[j]], b = bodyB[order[j]];
    const int body = a != kNoBody ? a : b;
    _rowLane[j] = body == kNoBody ? -1 : Find(body);
    if (_rowLane[j] >= 0) _rowsOf[_rowLane[j]]++;
  }
  // Groups go to lanes in the order they first come, each lane taking about an equal share of the
  // rows: a lane's rows stay near each other in memory.
  _laneOf.assign(bodyCount, -1);
  const int share = (rowCount + kLanes - 1) / kLanes;
  int lane = 0, filled = 0;
  for (int j = 0; j < rowCount; j++) {
    const int root = _rowLane[j];
    if (root < 0 || _laneOf[root] >= 0) continue;
    if (filled >= share && lane < kLanes - 1) {
      lane++;
      filled = 0;
    }
    _laneOf[root] = static_cast<int8_t>(lane);
    filled += _rowsOf[root];
  }
  if (lane == 0) return;  // one group: nothing to weave
  for (auto& l : _lanes) l.clear();
  for (int j = 0; j < rowCount; j++) {
    const int root = _rowLane[j];
    // A row that takes no impulse on either side waits for nothing: it stays in the first lane.
    _lanes[root < 0 ? 0 : _laneOf[root]].push_back(order[j]);
  }
  int out = 0;
  for (size_t i = 0; out < rowCount; i++)
    for (const auto& l : _lanes)
      if (i < l.size()) order[out++] = l[i];
}
}  // namespace physics_internal
