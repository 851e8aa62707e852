/*
 * Pins down the scalar and vector maths at the places where implementations tend to differ: ties
 * in rounding, NaN and out-of-range input, clamping, angle wrap-around and the thresholds below
 * which a vector counts as zero. Scalar results sit in a table that one loop compares, while the
 * vector tests call the functions directly. Vector comparisons go through the library's own
 * approximate ==, whose tolerance has a test of its own here.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace {
// NaN compares unequal even to itself, so the tests look for it with isnan or for the integer it
// converts to.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FloatCase {
  const char* what;
  float actual;
  float expected;
};

TEST(MathfTest, ScalarSemantics) {
  // The calls run while the table is being built, before the first comparison. Three rows worked
  // through: Repeat(-1, 360) adds one whole turn and gives 359; PingPong(3, 2) has gone 1 past the
  // top and folds back to 1; LerpAngle(350, 10, 0.5) takes half of the +20 short way and returns
  // 360, not reduced to 0.
  const FloatCase cases[] = {
      {"round half down to even", Mathf::Round(2.5f), 2.0f},
      {"round half up to even", Mathf::Round(3.5f), 4.0f},
      {"round negative half", Mathf::Round(-2.5f), -2.0f},
      {"round non-half", Mathf::Round(2.6f), 3.0f},
      {"sign of zero", Mathf::Sign(0.0f), 1.0f},
      {"sign of negative zero", Mathf::Sign(-0.0f), 1.0f},
      {"sign negative", Mathf::Sign(-3.0f), -1.0f},
      {"lerp clamps above", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
      {"lerp clamps below", Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f},
      {"lerp unclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
      {"inverse lerp equal bounds", Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f},
      {"inverse lerp clamps", Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f},
      {"inverse lerp middle", Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
      {"clamp01 above", Mathf::Clamp01(3.0f), 1.0f},
      {"repeat negative", Mathf::Repeat(-1.0f, 360.0f), 359.0f},
      {"ping pong", Mathf::PingPong(3.0f, 2.0f), 1.0f},
      {"delta angle wraps", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
      {"delta angle negative", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
      {"lerp angle short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
      {"move towards stops at target", Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f},
      {"move towards steps", Mathf::MoveTowards(0.0f, -10.0f, 2.0f), -2.0f},
      {"smooth step middle", Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f},
      {"min of list", Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f},
      {"max of empty list", Mathf::Max(std::initializer_list<float>{}), 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
  // Kept out of the table because EXPECT_FLOAT_EQ fails for NaN even when both sides are NaN.
  EXPECT_TRUE(std::isnan(Mathf::Clamp01(kNaN)));
}

TEST(MathfTest, IntConversionsAreDefinedEverywhere) {
  struct Case {
    float in;
    int expected;
  };
  // A plain C++ cast of NaN or of a float outside the int range is undefined, so the result is
  // fixed as INT_MIN. 2147483648.0f is 2^31, one more than INT_MAX, while -2^31 is a valid int
  // that happens to give the same answer. In-range values drop their fraction towards zero.
  const Case toInt[] = {
      {kNaN, INT_MIN},          {3e9f, INT_MIN},           {-3e9f, INT_MIN}, {Mathf::Infinity, INT_MIN},
      {2147483648.0f, INT_MIN}, {-2147483648.0f, INT_MIN}, {-2.9f, -2},      {2.9f, 2}};
  for (const auto& c : toInt) EXPECT_EQ(Mathf::ToInt(c.in), c.expected) << c.in;
  // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 gives 2.
  EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
  EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::RoundToInt(kNaN), INT_MIN);
}

TEST(MathfTest, Approximately) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative tolerance
  // Near zero a relative tolerance shrinks to almost nothing, so a few Epsilon are accepted as an
  // absolute floor; 1e-40 is already too far away.
  EXPECT_TRUE(Mathf::Approximately(0.0f, 7.0f * Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
  EXPECT_FALSE(Mathf::Approximately(kNaN, kNaN));
}

TEST(MathfTest, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  // The usual bit test x & (x - 1) also yields 0 for zero, so zero must be excluded separately.
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  // 90 is 26 away from 64 and 38 from 128; 100 is 36 away from 64 and 28 from 128.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
  float velocity = 0.0f, x = 0.0f;
  for (int i = 0; i < 200; ++i) {
    // SmoothDamp keeps its state in velocity, which must be carried from call to call. 200 steps
    // of 0.02 s make 4 s, over 13 times the smoothing time of 0.3 s, enough to settle.
    x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  float angleVelocity = 0.0f;
  float a = Mathf::SmoothDampAngle(350.0f, 10.0f, angleVelocity, 0.1f, Mathf::Infinity, 0.02f);
  EXPECT_GT(a, 350.0f);  // goes up through 360, not down through 180
}

TEST(VectorTest, NormalisationThreshold) {
  // Vectors with a length of about 1e-5 or less normalise to zero instead of being divided by a
  // tiny number; 2e-5 already gives a unit vector.
  EXPECT_EQ(Vector3(0.00001f, 0, 0).normalized(), Vector3::zero);
  EXPECT_EQ(Vector3(0.00002f, 0, 0).normalized(), Vector3::right);
  EXPECT_EQ(Vector2(0, 0.000009f).normalized(), Vector2::zero);
  Vector3 v(3, 4, 0);
  v.Normalize();
  EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
}

TEST(VectorTest, EqualityUsesSquaredDistance) {
  // Two vectors are equal when they lie closer than roughly 1e-5. EXPECT_EQ on vectors uses this
  // operator, so those checks carry the same slack.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000009f, 2, 3));  // squared difference ~8e-11
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.00002f, 2, 3));
  EXPECT_TRUE(Vector2(1, 2) != Vector2(1, 2.001f));
}

TEST(VectorTest, AngleAndProjections) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
  // Angle has a far lower cut-off than normalisation: a length of 1e-8 would normalise to zero but
  // still yields a true 90 degrees.
  EXPECT_EQ(Vector3::Angle(Vector3(1e-16f, 0, 0), Vector3::up), 0.0f);  // below threshold
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1e-8f, 0, 0), Vector3::up), 90.0f);
  // The sign comes from the axis: forward cross right points along up, so this turn is positive
  // and the reverse one negative.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 2, 0)), Vector3(0, 3, 0));
  EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::zero), Vector3::zero);
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up), Vector3(2, 0, 4));
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 3.0f), Vector3::one);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
}

TEST(VectorTest, SlerpAndRotateTowards) {
  // Slerp blends direction and length separately: halfway through 90 degrees is 45, and halfway
  // from length 1 to 3 is 2.
  Vector3 mid = Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f);
  EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(mid, Vector3::right), 45.0f, 1e-3f);
  // Opposite vectors leave the plane of rotation undetermined, so only the length of the result is
  // checked.
  Vector3 opposite = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
  EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
  Vector3 step = Vector3::RotateTowards(Vector3::right, Vector3::forward, 45.0f * Mathf::Deg2Rad, 0.0f);
  EXPECT_NEAR(Vector3::Angle(step, Vector3::right), 45.0f, 1e-3f);
  Vector3 n(0, 2, 0), t(1, 1, 0);
  // Both arguments are changed in place: n is normalised first, then the part of t along n is
  // removed, (1, 1, 0) - (0, 1, 0) = (1, 0, 0).
  Vector3::OrthoNormalize(n, t);
  EXPECT_EQ(n, Vector3::up);
  EXPECT_EQ(t, Vector3::right);
}

TEST(VectorTest, ConversionsBetween2DAnd3D) {
  Vector3 widened = Vector2(1, 2);
  EXPECT_EQ(widened, Vector3(1, 2, 0));
  Vector2 narrowed = Vector3(1, 2, 3);
  EXPECT_EQ(narrowed, Vector2(1, 2));
}

TEST(VectorIntTest, ArithmeticAndRounding) {
  EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int::one, Vector3Int(2, 3, 4));
  EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.5f, 2.5f)), Vector3Int(-1, 1, 2));
  // The tie 2.5 goes to the even 2, the same as its floor, so it is the 1.5 that tells rounding
  // from flooring.
  EXPECT_EQ(Vector3Int::RoundToInt(Vector3(-0.5f, 1.5f, 2.5f)), Vector3Int(0, 2, 2));
  EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 1.5f)), Vector2Int(0, 2));
  Vector2Int c(10, -10);
  c.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
  EXPECT_EQ(c, Vector2Int(5, 0));
  // Wraps like machine integers instead of being undefined.
  EXPECT_EQ((Vector2Int(INT_MAX, 0) + Vector2Int::one).x, INT_MIN);
}
}  // namespace
