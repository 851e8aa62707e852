/*
 * Checks the shared random generator: replay from a saved state, the exact ends of its ranges, and
 * the bounds of its geometric draws. Tests seed it or set its four state words directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace {
// The state is global, so each test puts back what it found and doesn't change the draws of later
// tests.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { _saved = Random::state(); }
  void TearDown() override { Random::SetState(_saved); }
  Random::State _saved{};
};

TEST_F(RandomTest, StateSaveAndRestoreReplays) {
  Random::InitState(1234);
  Random::State s = Random::state();
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::value());
  Random::SetState(s);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::value(), first[i]);
  Random::InitState(1234);
  EXPECT_EQ(Random::value(), first[0]);
  Random::InitState(1235);
  EXPECT_NE(Random::value(), first[0]);
}

TEST_F(RandomTest, ValueReachesBothEnds) {
  // s0 == 0 makes the output s3 ^ (s3 >> 19); these s3 give all-zero and all-one low 23 bits.
  Random::SetState({0, 1, 1, 0});
  EXPECT_EQ(Random::value(), 0.0f);
  // 0x7FFFF0 >> 19 is 0xF, which fills the four low zero bits: all 23 bits are ones and the value
  // is exactly 1.
  Random::SetState({0, 1, 1, 0x7FFFF0});
  EXPECT_EQ(Random::value(), 1.0f);
  Random::SetState({0, 1, 1, 0x7FFFF0});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
  Random::SetState({0, 1, 1, 0});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
}

TEST_F(RandomTest, IntRangeIsHalfOpen) {
  Random::InitState(7);
  std::set<int> seen, reversed;
  for (int i = 0; i < 500; ++i) {
    seen.insert(Random::Range(0, 3));
    // With the bounds reversed the first is still included and the second left out, so (3, 0)
    // gives 1 to 3.
    reversed.insert(Random::Range(3, 0));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(reversed, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The width of this range, 2^32 - 1, doesn't fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, GeometricDraws) {
  Random::InitState(3);
  for (int i = 0; i < 200; ++i) {
    EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
    EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-5f);
    EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = Random::rotation();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}
}  // namespace
