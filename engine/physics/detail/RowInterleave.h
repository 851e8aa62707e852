#pragma once
#include <cstdint>
#include <vector>

namespace physics_internal {
// Solver rows are solved one after another, and a row that shares a body with the one before waits
// for its result: a joint's rows, and a fighter's joints, form one long chain the processor cannot
// overlap. Rows of bodies that never meet are independent, so their chains can be woven together
// without changing a bit of the result: every body still sees its own rows in the same order.
//
// Order() takes the rows in their solve order, each as its two bodies (kNoBody for a side that
// takes no impulse, such as the world's fixed body), and writes a new solve order that runs up to
// kLanes groups of bodies side by side. The lists are kept from call to call, so a step's solve
// allocates nothing once they have grown to the scene's size.
class RowInterleave {
 public:
  static constexpr int kNoBody = -1;
  static constexpr int kLanes = 4;

  // `bodyCount` bounds the body indices; `order` holds row indices in their solve order and is
  // rewritten in place; `bodyA`/`bodyB` give each row's bodies by row index.
  void Order(int bodyCount, int* order, int rowCount, const int* bodyA, const int* bodyB);

 private:
  int Find(int body);
  std::vector<int> _parent;     // union of bodies that share a row
  std::vector<int> _rowsOf;     // rows per group, by its root
  std::vector<int8_t> _laneOf;  // lane per group root, -1 unset
  std::vector<int> _rowLane;    // lane of each row, in solve order
  std::vector<int> _lanes[kLanes];
};
}  // namespace physics_internal
