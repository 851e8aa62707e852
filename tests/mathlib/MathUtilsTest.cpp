/*
 * Pins down the numeric helpers for wrapping, rounding, flat array indices, interpolation, angles
 * and volume. Most checks sit in tables of actual and expected values, computed as the table is
 * built and compared in one loop. Results that are NaN are tested apart, because NaN never
 * compares equal to anything. The emphasis is on limits: empty ranges, values past an end, exact
 * halves and zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mathlib/MathUtils.h"

namespace {
TEST(MathUtilsTest, Wrapping) {
  struct IntCase {
    int actual, expected;
  };
  // Integer ranges include both ends, so 0 to 7 has eight values and 8 wraps to 0. Wrap(5, 0, 3)
  // has four values and gives 5 - 4 = 1, and the integer Wrap01 alternates between 0 and 1.
  const IntCase ints[] = {
      {MathUtils::Wrap(-1, 0, 7), 7},   {MathUtils::Wrap(8, 0, 7), 0},   {MathUtils::Wrap(5, 0, 3), 1},
      {MathUtils::Wrap(-8, 0, 7), 0},   {MathUtils::Wrap(3, 3, 3), 3},   {MathUtils::WrapIndex(-1, 4), 3},
      {MathUtils::WrapIndex(-4, 4), 0}, {MathUtils::WrapIndex(9, 4), 1}, {MathUtils::Wrap01(5), 1},
      {MathUtils::Wrap(4, 7, 2), 7},  // empty range: the lower bound, no division by zero
      {MathUtils::WrapIndex(3, 0), 0},
  };
  for (const auto& c : ints) EXPECT_EQ(c.actual, c.expected);
  struct FloatCase {
    float actual, expected;
  };
  // Float ranges leave out the upper end, so 360 becomes 0. Wrap01 is lopsided at whole numbers: 1
  // gives 0, but -1 gives 1.
  const FloatCase floats[] = {
      {MathUtils::Wrap(370.0f, 0.0f, 360.0f), 10},
      {MathUtils::Wrap(-10.0f, 0.0f, 360.0f), 350},
      {MathUtils::Wrap(360.0f, 0.0f, 360.0f), 0},
      {MathUtils::Wrap01(1.25f), 0.25f},
      {MathUtils::Wrap01(-0.25f), 0.75f},
      {MathUtils::Wrap01(-1.0f), 1},
      {MathUtils::Wrap01(1.0f), 0},
  };
  for (const auto& c : floats) EXPECT_FLOAT_EQ(c.actual, c.expected);
  // An empty float range yields NaN, where the integer form returns the lower bound.
  EXPECT_TRUE(std::isnan(MathUtils::Wrap(1.0f, 2.0f, 2.0f)));
  EXPECT_TRUE(std::isnan(MathUtils::Wrap01(NAN)));
}

TEST(MathUtilsTest, RoundingToIntervals) {
  // Exact halves go to the even multiple: 2.5 becomes 2 and 3.5 becomes 4. The integer form
  // agrees, as 315 / 90 = 3.5 gives 4 * 90 = 360 and 45 / 90 = 0.5 gives 0.
  EXPECT_EQ(MathUtils::RoundToNearest(2.5f, 1.0f), 2.0f);
  EXPECT_EQ(MathUtils::RoundToNearest(3.5f, 1.0f), 4.0f);
  EXPECT_EQ(MathUtils::RoundToNearest(-2.5f, 1.0f), -2.0f);
  EXPECT_EQ(MathUtils::RoundToNearest(315, 90), 360);
  EXPECT_EQ(MathUtils::RoundToNearest(45, 90), 0);
  // Floor goes towards negative infinity; plain integer division would turn -1 / 4 into 0.
  EXPECT_EQ(MathUtils::FloorToNearest(-1, 4), -4);
  EXPECT_EQ(MathUtils::CeilToNearest(5, 4), 8);
  EXPECT_FLOAT_EQ(MathUtils::FloorToNearest(7.5f, 2.0f), 6.0f);
  EXPECT_FLOAT_EQ(MathUtils::CeilToNearest(7.5f, 2.0f), 8.0f);
}

TEST(MathUtilsTest, ArrayIndices) {
  // Only the round trip is checked, not the flat index itself. Both directions must be given the
  // same sizes, 4 and 5, or the parts come back wrong.
  EXPECT_EQ(MathUtils::Get3DArrayIndex(MathUtils::Get1DArrayIndex(1, 2, 3, 4, 5), 4, 5), Vector3Int(1, 2, 3));
  int i = MathUtils::Get1DArrayIndex(1, 2, 3, 4, 5);
  EXPECT_EQ(MathUtils::Get3DArrayIndexX(i, 4, 5), 1);
  EXPECT_EQ(MathUtils::Get3DArrayIndexY(i, 4, 5), 2);
  EXPECT_EQ(MathUtils::Get3DArrayIndexZ(i, 4, 5), 3);
  EXPECT_EQ(MathUtils::Get2DArrayIndex(MathUtils::Get1DArrayIndex(3, 2, 7), 7), Vector2Int(3, 2));
}

TEST(MathUtilsTest, InterpolationAndMapping) {
  struct Case {
    float actual, expected;
  };
  // A source range of zero width maps to the lower end of the target. MidpointLerp reaches its
  // middle value at 0.5, so 0.25 is halfway from 0 to 8 and 0.75 halfway from 8 to 10.
  // ReduceLength does not stop at zero: 0.5 less 1 is -0.5, and 0 counts as positive. MoveTowards
  // does stop at its target.
  const Case cases[] = {
      {MathUtils::Map(2, 0, 1, 0, 10), 10},
      {MathUtils::MapUnclamped(2, 0, 1, 0, 10), 20},
      {MathUtils::Map(5, 3, 3, 0, 10), 0},
      {MathUtils::MapUnclamped(5, 3, 3, 4, 10), 4},
      {MathUtils::Map(5, FloatRange(0, 10), FloatRange(0, 1)), 0.5f},
      {MathUtils::PowerLerp(0, 10, 0.5f, 2), 2},
      {MathUtils::MidpointLerp(0, 8, 10, 0.25f), 4},
      {MathUtils::MidpointLerp(0, 8, 10, 0.75f), 9},
      {MathUtils::ExponentialLerp(0, 10, 0.5f, 2), 2.5f},
      {MathUtils::NormalizedSin(0), 0.5f},
      {MathUtils::AngleDistanceSigned(10, 350), 20},
      {MathUtils::AngleDistance(350, 10), 20},
      {MathUtils::AngleDistanceSigned(720, 0), 360},
      {MathUtils::ReduceLength(0, 1), -1},
      {MathUtils::ReduceLength(0.5f, 1), -0.5f},
      {MathUtils::IncreaseLength(-2, 1), -3},
      {MathUtils::MoveTowards(0, 1, 5), 1},
      {MathUtils::MoveTowards(5, 1, 1), 4},
      {MathUtils::ManhattanDistance(Vector2(1, 2), Vector2(-1, 5)), 5},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f);
  EXPECT_TRUE(std::isnan(MathUtils::PowerLerp(3, 3, 0.5f)));
  EXPECT_EQ(MathUtils::ManhattanDistance(Vector2Int(1, 2), Vector2Int(-1, 5)), 5);
  // Angles start at the positive y axis and turn towards positive x, so 90 degrees is (1, 0).
  Vector2 v = MathUtils::AngleToVector(90);
  EXPECT_NEAR(v.x, 1.0f, 1e-6f);
  EXPECT_NEAR(v.y, 0.0f, 1e-6f);
  EXPECT_TRUE(MathUtils::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.0000001f)));
  // These two quaternions describe the same rotation, but the comparison goes by components and
  // tells them apart.
  EXPECT_FALSE(MathUtils::Approximately(Quaternion(0, 0, 0, 1), Quaternion(0, 0, 0, -1)));
  // The tolerance is inclusive: a difference of exactly 0.5 still counts as near.
  EXPECT_TRUE(MathUtils::IsValueNear(1.0f, 1.5f, 0.5f));
}

TEST(MathUtilsTest, Volume) {
  EXPECT_NEAR(MathUtils::GetLogarithmicVolume(0.5f), 0.2471f, 1e-4f);
  // Input outside 0 to 1 is clamped before conversion.
  EXPECT_EQ(MathUtils::GetLogarithmicVolume(2), 1.0f);
  EXPECT_EQ(MathUtils::GetLogarithmicVolume(-1), 0.0f);
  EXPECT_NEAR(MathUtils::GetLinearVolume(MathUtils::GetLogarithmicVolume(0.3f)), 0.3f, 1e-4f);
  // The true logarithm of 0 is minus infinity, so silence gets a finite floor of -144. A negative
  // amplitude is not clamped and gives NaN.
  EXPECT_EQ(MathUtils::LinearToDecibel(0), -144.0f);
  EXPECT_EQ(MathUtils::LinearToDecibel(1), 0.0f);
  EXPECT_TRUE(std::isnan(MathUtils::LinearToDecibel(-1)));
  EXPECT_NEAR(MathUtils::DecibelToLinear(-20), 0.1f, 1e-6f);
}
}  // namespace
