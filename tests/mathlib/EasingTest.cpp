/*
 * Runs the easing curves through properties they share and through known values. Integer loops
 * cast to EasingType cover the whole enumeration, so these tests depend on its numeric order.
 * Later tests cover the overloads that interpolate floats, vectors and colours, and the
 * there-and-back form, which rises to the end value at half time and then returns.
 */
#include <gtest/gtest.h>

#include "mathlib/Easing.h"

namespace {
using Easing::EasingType;
// One linear curve plus ten families of four: 1 + 4 * 10 = 41, numbered 0 to 40.
constexpr int kTypes = 41;
// The cast checks nothing, which lets a test pass numbers outside the enumeration on purpose.
EasingType Type(int i) { return static_cast<EasingType>(i); }

TEST(EasingTest, EndPointsAndClampingOfEveryCurve) {
  for (int i = 0; i < kTypes; ++i) {
    SCOPED_TRACE(i);
    float at0 = Easing::Ease(0.0f, Type(i)), at1 = Easing::Ease(1.0f, Type(i));
    // Two elastic curves do not start exactly at 0, so each gets a narrow band around its real
    // start value.
    if (Type(i) == EasingType::ElasticIn) {
      EXPECT_NEAR(at0, -0.00049f, 0.00001f);
    } else if (Type(i) == EasingType::ElasticInOut) {
      EXPECT_NEAR(at0, 0.000085f, 0.000005f);
    } else {
      EXPECT_NEAR(at0, 0.0f, 1e-6f);
    }
    EXPECT_NEAR(at1, 1.0f, 1e-6f);
    // Time is clamped before easing, so the results outside 0 to 1 equal the end points exactly,
    // the elastic offsets included.
    EXPECT_EQ(Easing::Ease(-3.0f, Type(i)), at0);
    EXPECT_EQ(Easing::Ease(7.0f, Type(i)), at1);
  }
}

TEST(EasingTest, ValuesOutsideTheEnumerationEaseLinearly) {
  for (int i : {41, -1, 1000}) EXPECT_EQ(Easing::Ease(0.3f, Type(i)), 0.3f);
  EXPECT_EQ(Easing::Ease(0.3f, EasingType::Linear), 0.3f);
}

TEST(EasingTest, KnownShapes) {
  struct Case {
    EasingType type;
    float t, expected, tolerance;
  } cases[] = {
      {EasingType::SineInOut, 0.25f, 0.1464466f, 1e-5f},  {EasingType::SineOutIn, 0.25f, 0.3535534f, 1e-5f},
      {EasingType::ExponentialOutIn, 0.5f, 0.5f, 0.0f},   {EasingType::QuadraticIn, 0.5f, 0.25f, 0.0f},
      {EasingType::QuadraticInOut, 0.75f, 0.875f, 1e-6f}, {EasingType::CubicOut, 0.5f, 0.875f, 1e-6f},
      {EasingType::QuarticInOut, 0.25f, 0.03125f, 1e-6f}, {EasingType::QuinticIn, 0.5f, 0.03125f, 1e-6f},
      {EasingType::CircularOut, 0.5f, 0.8660254f, 1e-6f}, {EasingType::BackIn, 0.42f, -0.0993f, 0.001f},
      {EasingType::BounceOut, 0.5f, 0.765625f, 1e-5f},    {EasingType::ElasticOut, 0.075f, 1.0f, 1e-5f},
  };
  // A tolerance of 0 asks for an exact result, as 0.5 squared is exactly 0.25 in a float. The
  // BackIn row expects a negative value, since that curve dips below its start.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_NEAR(Easing::Ease(c.t, c.type), c.expected, c.tolerance);
  }
}

TEST(EasingTest, InOutFormsAreSymmetricAndOutInMeetsInTheMiddle) {
  for (int family = 0; family < 10; ++family) {
    // Skips the linear entry and the family's first two forms: family 0 gives 3 and 4, family 9
    // gives 39 and 40. Reordering the enumeration would break this.
    EasingType inOut = Type(1 + 4 * family + 2), outIn = Type(1 + 4 * family + 3);
    SCOPED_TRACE(family);
    // For the other families the values at t and 1 - t must add up to 1, for instance at 0.3 and
    // 0.7.
    if (inOut != EasingType::ElasticInOut) {
      for (float t : {0.1f, 0.3f, 0.45f})
        EXPECT_NEAR(Easing::Ease(t, inOut) + Easing::Ease(1.0f - t, inOut), 1.0f, 1e-4f);
    }
    // The elastic In curve does not start at 0, so its out-in form sits just below the middle.
    float middle = outIn == EasingType::ElasticOutIn ? 0.5f + 0.5f * Easing::Functions::ElasticIn(0.0f) : 0.5f;
    EXPECT_NEAR(Easing::Ease(0.5f, outIn), middle, 1e-6f);
  }
}

TEST(EasingTest, BounceOutIsContinuousAtItsPieces) {
  for (float edge : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f}) {
    // The slope near these joints is at most about 5.5, so a continuous curve changes by roughly
    // 0.0001 over this gap, well under the 0.001 allowed.
    float below = Easing::Functions::BounceOut(edge - 1e-5f), above = Easing::Functions::BounceOut(edge + 1e-5f);
    EXPECT_NEAR(below, above, 1e-3f) << edge;
  }
}

TEST(EasingTest, InterpolationOvershootsExceptForColours) {
  // BackIn is about -0.099 here, so the float lands near 10 - 0.99 = 9.01, while the colour below
  // is held at its start.
  EXPECT_LT(Easing::Ease(10.0f, 20.0f, 0.42f, EasingType::BackIn), 10.0f);
  Color c = Easing::Ease(Color(0.2f, 0.2f, 0.2f, 0.2f), Color(1, 1, 1, 1), 0.42f, EasingType::BackIn);
  EXPECT_EQ(c.r, 0.2f);
  EXPECT_EQ(c.a, 0.2f);
  Vector3 v = Easing::Ease(Vector3(0, 0, 0), Vector3(2, 4, 6), 0.5f, EasingType::Linear);
  EXPECT_EQ(v, Vector3(1, 2, 3));
  Vector2 w = Easing::Ease(Vector2(0, 0), Vector2(2, 4), 1.0f, EasingType::BackOut);
  EXPECT_EQ(w, Vector2(2, 4));
}

TEST(EasingTest, ThereAndBack) {
  EXPECT_EQ(Easing::EaseThereAndBack(3.0f, 5.0f, 0.0f, EasingType::CubicIn), 3.0f);
  EXPECT_EQ(Easing::EaseThereAndBack(3.0f, 5.0f, 0.5f, EasingType::CubicIn), 5.0f);
  EXPECT_EQ(Easing::EaseThereAndBack(3.0f, 5.0f, 1.0f, EasingType::CubicIn), 3.0f);
  // One type mirrors about the middle.
  EXPECT_FLOAT_EQ(Easing::EaseThereAndBack(0.0f, 1.0f, 0.2f, EasingType::CubicIn),
                  Easing::EaseThereAndBack(0.0f, 1.0f, 0.8f, EasingType::CubicIn));
  // Two types: the first half uses the first.
  EXPECT_FLOAT_EQ(Easing::EaseThereAndBack(0.0f, 1.0f, 0.25f, EasingType::QuadraticIn, EasingType::Linear), 0.25f);
  // The second half runs backwards through the second type: 0.75 maps to 2 * (1 - 0.75) = 0.5,
  // which Linear leaves alone.
  EXPECT_FLOAT_EQ(Easing::EaseThereAndBack(0.0f, 1.0f, 0.75f, EasingType::QuadraticIn, EasingType::Linear), 0.5f);
  Vector3 v = Easing::EaseThereAndBack(Vector3(0, 0, 0), Vector3(1, 2, 3), 0.5f, EasingType::SineIn);
  EXPECT_EQ(v, Vector3(1, 2, 3));
  Vector2 w = Easing::EaseThereAndBack(Vector2(0, 0), Vector2(1, 2), 1.0f, EasingType::SineIn, EasingType::BackOut);
  EXPECT_EQ(w, Vector2(0, 0));
}
}  // namespace
