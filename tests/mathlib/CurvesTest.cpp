/*
 * Checks Bezier curves, the view frustum and the plane raycast on shapes simple enough to work out
 * by hand. Straight lines, a 90 degree field of view and axis-aligned planes give round expected
 * numbers. Several cases also pin down what is returned, or written to output arguments, when
 * there is no result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/LibraryError.h"
#include "mathlib/BezierCurve.h"
#include "mathlib/Frustum.h"
#include "mathlib/MiscExtensions.h"

namespace {
// Passes when the points are less than tol apart, and prints the first one on failure.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_LT(Vector3::Distance(a, b), tol) << a.x << " " << a.y << " " << a.z;
}

TEST(CurvesTest, StraightBezier) {
  // The end point comes third and its control point fourth. The points lie at 0, 1, 2 and 3 along
  // x, so speed is constant and half the time is half the distance.
  BezierCurve line(Vector3::zero, Vector3(1, 0, 0), Vector3(3, 0, 0), Vector3(2, 0, 0));
  ExpectNear(line.GetPosition(0.5f), Vector3(1.5f, 0, 0));
  EXPECT_NEAR(line.EstimateLength(), 3.0f, 1e-4f);
  EXPECT_NEAR(line.EstimateLength(10, false), 3.0f, 1e-4f);
  EXPECT_NEAR(line.GetTimeAtDistance(1.5f), 0.5f, 1e-3f);
  EXPECT_EQ(line.GetPosition(-1), line.GetPosition(0));
  EXPECT_EQ(line.GetPosition(2), line.GetPosition(1));
  EXPECT_EQ(line.EstimateLength(0, false), 0.0f);
  EXPECT_FLOAT_EQ(line.EstimateLength(3, true), line.EstimateLength(4, true));  // odd counts are raised
  EXPECT_EQ(line.GetDirection(0.3f), Vector3::right);
  auto segments = line.DivideCurveIntoEqualSegments(3);
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[0].Start(), Vector3::zero);
  for (const auto& s : segments) EXPECT_NEAR(s.Length(), 1.0f, 1e-2f);
  // Zero segments give an empty list, but a negative count throws.
  EXPECT_TRUE(line.DivideCurveIntoEqualSegments(0).empty());
  EXPECT_THROW(line.DivideCurveIntoEqualSegments(-1), LibraryError);
}

TEST(CurvesTest, OffsetBezierIsSymmetric) {
  BezierCurve s(Vector3::zero, Vector3(4, 0, 0), Vector3::forward, 1.0f, 0.5f);
  // The control points move 0.5 along the line from their own ends and 1 sideways in opposite
  // directions, which makes an S through the midpoint.
  ExpectNear(s.StartControlPoint, Vector3(0.5f, -1, 0));
  ExpectNear(s.EndControlPoint, Vector3(3.5f, 1, 0));
  ExpectNear(s.GetPosition(0.5f), Vector3(2, 0, 0));
  Vector3 a = s.GetPosition(0.25f), b = s.GetPosition(0.75f);
  EXPECT_NEAR(a.y, -b.y, 1e-5f);
}

TEST(CurvesTest, Frustum) {
  // With 90 degrees and aspect 1, the half-width equals the depth: 1 at the near plane and 10 at
  // the far one.
  Frustum f(Vector3::zero, Quaternion::identity, 1, 10, 90, 1);
  ExpectNear(f.NearTopLeftCorner(), Vector3(-1, 1, 1));
  ExpectNear(f.FarBottomRightCorner(), Vector3(10, -10, 10));
  EXPECT_TRUE(f.ContainsPoint(Vector3(0, 0, 5)));
  // Distances are negative inside. At depth 5 the 45 degree sides are nearest, about 3.54 away,
  // against 4 and 5 for the near and far planes.
  EXPECT_NEAR(f.GetSignedDistanceToPoint(Vector3(0, 0, 5)), -5.0f * std::sin(0.7853982f), 1e-3f);
  EXPECT_FALSE(f.ContainsPoint(Vector3(0, 0, 11)));
  EXPECT_NEAR(f.GetSignedDistanceToPoint(Vector3(0, 0, 11)), 1.0f, 1e-4f);
  // The second argument is a margin: the point lies 1 beyond the far plane, within 1.5.
  EXPECT_TRUE(f.ContainsPoint(Vector3(0, 0, 11), 1.5f));
  EXPECT_TRUE(f.ContainsBounds(Bounds(Vector3(0, 0, 5), Vector3(1, 1, 1))));
  EXPECT_FALSE(f.ContainsBounds(Bounds(Vector3(0, 0, 9.8f), Vector3(1, 1, 1))));  // one face pokes out
  Vector3 bl, tl, br, tr;
  // This plane is z = 5, where the half-width is 5.
  EXPECT_TRUE(f.IntersectsPlane(Plane(Vector3::back, 5.0f), bl, tl, br, tr));
  ExpectNear(tl, Vector3(-5, 5, 5));
  // Parallel to the view direction: the left edge rays miss, so every output is zero.
  EXPECT_FALSE(f.IntersectsPlane(Plane(Vector3::right, 2.0f), bl, tl, br, tr));
  EXPECT_EQ(bl, Vector3::zero);
  EXPECT_EQ(tr, Vector3::zero);
}

TEST(CurvesTest, RaycastPlane) {
  Vector3 point(1, 1, 1);
  EXPECT_FALSE(MiscExtensions::Raycast(Plane(Vector3::up, 0.0f), Ray(Vector3(0, 1, 0), Vector3::right), point));
  // A miss resets the point to zero. The next ray really does hit at zero, so only the return
  // value tells the two apart.
  EXPECT_EQ(point, Vector3::zero);
  EXPECT_TRUE(MiscExtensions::Raycast(Plane(Vector3::up, 0.0f), Ray(Vector3(0, 1, 0), Vector3::down), point));
  EXPECT_EQ(point, Vector3::zero);
  EXPECT_TRUE(MiscExtensions::Raycast(Plane(Vector3::up, 0.0f), Ray(Vector3(2, 3, 0), Vector3::down), point));
  EXPECT_EQ(point, Vector3(2, 0, 0));
}
}  // namespace
