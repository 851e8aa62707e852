// The solver's rows woven together: every body keeps its rows in their order (so the solve gives
// the same bits), and rows of bodies that never meet do run side by side.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/RowInterleave.h"
#include "support/PhysicsTest.h"

using physics_internal::RowInterleave;

namespace {
struct Rows {
  int bodies = 0;
  std::vector<int> a, b;
};

// Chains of `length` bodies each (a joint's rows between neighbours, three rows a joint), and
// `floorRows` rows of each chain's first body against the fixed body; `linked` chains share a body
// with the next (two fighters holding each other).
Rows Chains(int chains, int length, int floorRows, int linked) {
  Rows r;
  r.bodies = chains * length;
  for (int c = 0; c < chains; c++) {
    const int first = c * length;
    for (int k = 0; k + 1 < length; k++)
      for (int row = 0; row < 3; row++) {
        r.a.push_back(first + k);
        r.b.push_back(first + k + 1);
      }
    for (int k = 0; k < floorRows; k++) {
      r.a.push_back(first);
      r.b.push_back(RowInterleave::kNoBody);
    }
    if (c < linked && c + 1 < chains) {
      r.a.push_back(first + length - 1);
      r.b.push_back(first + length);
    }
  }
  return r;
}

bool Touches(const Rows& r, int row, int body) { return r.a[row] == body || r.b[row] == body; }
}  // namespace

TEST(RowInterleaveTest, EveryBodyKeepsTheOrderOfItsRows) {
  struct Case {
    const char* name;
    Rows rows;
    bool woven;  // whether the order is expected to change at all
  };
  const Case cases[] = {
      {"one chain", Chains(1, 15, 4, 0), false},
      {"thirty fighters apart", Chains(30, 15, 4, 0), true},
      {"all holding each other", Chains(12, 6, 2, 12), false},
      {"two groups", Chains(8, 6, 2, 3), true},
      {"too few rows", Chains(2, 2, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.rows.a.size());
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Solve orders need not start sorted: the second half first.
    std::rotate(order.begin(), order.begin() + n / 2, order.end());
    const std::vector<int> before = order;
    RowInterleave weave;
    weave.Order(c.rows.bodies, order.data(), n, c.rows.a.data(), c.rows.b.data());
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 0);
    ASSERT_EQ(sorted, all) << "not a reordering of the same rows";
    for (int body = 0; body < c.rows.bodies; body++) {
      std::vector<int> was, now;
      for (int row : before)
        if (Touches(c.rows, row, body)) was.push_back(row);
      for (int row : order)
        if (Touches(c.rows, row, body)) now.push_back(row);
      ASSERT_EQ(was, now) << "body " << body;
    }
    EXPECT_EQ(order != before, c.woven);
  }
}

// Neighbouring rows of the woven order share no body where the groups allow it: thirty separate
// chains leave no two consecutive rows on one body.
TEST(RowInterleaveTest, NeighbouringRowsOfSeparateGroupsShareNoBody) {
  const Rows r = Chains(30, 15, 4, 0);
  const int n = static_cast<int>(r.a.size());
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  RowInterleave weave;
  weave.Order(r.bodies, order.data(), n, r.a.data(), r.b.data());
  int shared = 0;
  for (int j = 0; j + 1 < n; j++) {
    const int p = order[j], q = order[j + 1];
    if (Touches(r, q, r.a[p]) || (r.b[p] != RowInterleave::kNoBody && Touches(r, q, r.b[p]))) shared++;
  }
  EXPECT_EQ(shared, 0);
}

// Four heaps of boxes toppling onto each other (contacts between bodies and their friction), with the
// rows woven and in Bullet's own order: the same bits.
TEST_F(PhysicsTest, WovenRowsGiveTheSameHeapsBitForBit) {
  const auto rows = [](bool interleave) {
    return [interleave] {
      static_cast<physics_internal::JointSolver*>(PhysicsWorld::Get().World()->getConstraintSolver())->interleaveRows =
          interleave;
    };
  };
  const std::vector<float> plain = HeapOfBoxes(48, -4.0f, 300, 4, rows(false));
  const std::vector<float> woven = HeapOfBoxes(48, -4.0f, 300, 4, rows(true));
  ASSERT_EQ(plain.size(), 48u * 7);
  EXPECT_TRUE(SameBits(plain, woven));
}
