/*
 * Checks curve evaluation, then the upkeep of the key list. Evaluation blends neighbouring keys by
 * their tangents and holds the end values outside the range. Edits keep keys sorted with unique
 * times, so an index may change after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

TEST(AudioCurve, LinearCurveIsStraightAndClampedOutsideItsKeys) {
  AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  struct Case {
    float t, expected;
  } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
  for (auto [t, expected] : cases) EXPECT_NEAR(c.Evaluate(t), expected, 1e-6f) << "t=" << t;
}

TEST(AudioCurve, HermiteUsesTangentsBetweenKeys) {
  // Flat tangents give the smoothstep shape.
  AnimationCurve flat({Keyframe(0, 0, 0, 0), Keyframe(2, 1, 0, 0)});
  // A quarter of the way through the span: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
  EXPECT_NEAR(flat.Evaluate(0.5f), 0.15625f, 1e-6f);
  EXPECT_NEAR(flat.Evaluate(1.0f), 0.5f, 1e-6f);
  // A steep leaving tangent overshoots early on.
  AnimationCurve steep({Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)});
  // The leaving tangent adds 4 * 0.140625 to 0.15625, giving about 0.72.
  EXPECT_GT(steep.Evaluate(0.25f), 0.5f);
  // Infinite tangent: a step holding the left value.
  AnimationCurve step({Keyframe(0, 2, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
  EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AudioCurve, EmptyAndSingleKeyCurves) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(0.3f), 0.0f);
  AnimationCurve one({Keyframe(3, 7)});
  EXPECT_EQ(one.Evaluate(-10.0f), 7.0f);
  EXPECT_EQ(one.Evaluate(10.0f), 7.0f);
}

TEST(AudioCurve, KeysStaySortedAndUniqueThroughEdits) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
  // AddKey returns the new key's sorted index; this one goes in front and pushes the first to 1.
  EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(c.AddKey(0.5f, 5.0f), 1);
  EXPECT_EQ(c.AddKey(0.5f, 99.0f), -1) << "a second key at the same time is refused";
  EXPECT_EQ(c.AddKey(std::nanf(""), 1.0f), -1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c[1].value, 5.0f);

  // Moving the middle key past the last re-sorts it.
  EXPECT_EQ(c.MoveKey(1, Keyframe(2.0f, 20.0f)), 2);
  EXPECT_EQ(c[2].time, 2.0f);
  // The keys are now at 0, 1 and 2.
  EXPECT_EQ(c.MoveKey(0, Keyframe(1.0f, 0.0f)), -1) << "time taken by another key";
  EXPECT_EQ(c.MoveKey(9, Keyframe(4.0f, 0.0f)), -1);
  c.RemoveKey(-1);
  // An index just past the end is ignored, as -1 is.
  c.RemoveKey(3);
  EXPECT_EQ(c.length(), 3);
  c.RemoveKey(0);
  EXPECT_EQ(c.length(), 2);
  EXPECT_EQ(c[0].time, 1.0f);

  // Unsorted input with a duplicate time is sorted and the duplicate dropped.
  AnimationCurve fromList({Keyframe(2, 2), Keyframe(0, 0), Keyframe(2, 9)});
  ASSERT_EQ(fromList.length(), 2);
  // The first of the two in the list wins, not the 9.
  EXPECT_EQ(fromList[1].value, 2.0f);
}
