/*
 * Checks the geometry helpers on axis-aligned points, rays, planes and segments whose answers can
 * be worked out by hand. Exact comparison is used where the arithmetic stays exact, and tolerances
 * where trigonometry or roots come in. Many cases fix conventions that callers depend on: degrees
 * or radians, whether a ray extends behind its origin, and what the output arguments hold after a
 * miss. Output variables are reused within a test, so the order of its checks matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mathlib/MathUtils.h"
#include "mathlib/PlaneExtensions.h"
#include "mathlib/RayExtensions.h"
#include "mathlib/VectorExtensions.h"

namespace {
// The unnamed namespace keeps this helper local to its source file, so another test file can
// define the same name with a different tolerance.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_LT(Vector3::Distance(a, b), tol) << a.x << " " << a.y << " " << a.z;
}

TEST(GeometryTest, TrianglesAndHyperbolics) {
  // These triangle helpers work in degrees: the arcsine of 1/2 is 30.
  EXPECT_NEAR(MathUtils::AngleFromOppositeAndHypotenuse(1, 2), 30.0f, 1e-4f);
  EXPECT_NEAR(MathUtils::OppositeFromHypotenuseAndAngle(2, 30), 1.0f, 1e-5f);
  EXPECT_NEAR(MathUtils::HypotenuseFromOppositeAndAdjacent(3, 4), 5.0f, 1e-6f);
  EXPECT_TRUE(std::isnan(MathUtils::ATanH(0)));
  EXPECT_NEAR(MathUtils::ATanH(0.5f), 0.5493f, 1e-4f);
  EXPECT_NEAR(MathUtils::ASec(0.5f), MathUtils::ASecH(0.5f), 1e-5f);
  EXPECT_NEAR(MathUtils::ASec(0.5f), 1.317f, 1e-3f);
  EXPECT_NEAR(MathUtils::TanH(0.5f), std::tanh(0.5f), 1e-6f);
  EXPECT_NEAR(MathUtils::ASinH(MathUtils::SinH(0.7f)), 0.7f, 1e-5f);
}

TEST(GeometryTest, CirclesAndDirections) {
  ExpectNear(MathUtils::GetPointOnUnitCircle(0, Vector3(0, 0, 1)), Vector3(0, 0, 1));
  ExpectNear(MathUtils::GetPointOnCircle(Vector3::zero, 2, Vector3(0, 0, 1), 0), Vector3(0, 2, 0));
  // Angle 0 points up and 90 points right, so x is 1 + 2 = 3.
  ExpectNear(MathUtils::GetPointOnCircle(Vector3(1, 0, 0), 2, 90), Vector3(3, 0, 0));
  float d = 1.0f / std::sqrt(2.0f);
  // The vector is 90 degrees off the axis, so it is turned back to the 45 degree limit with its
  // length of 1 kept.
  ExpectNear(MathUtils::ClampVectorToDirection(Vector3(1, 0, 0), Vector3(0, 0, 1), 45), Vector3(d, 0, d));
  Vector3 within(0.1f, 0, 1);
  // This one is about 6 degrees off the axis, inside the limit, and must come back unchanged,
  // hence the exact comparison.
  EXPECT_EQ(MathUtils::ClampVectorToDirection(within, Vector3(0, 0, 1), 45), within);
  ExpectNear(MathUtils::GetOrbitalPosition(Vector3::zero, 5, 0, 0), Vector3(0, 0, -5));
  ExpectNear(MathUtils::GetOrbitalPosition(Vector3::zero, 5, 0, 200), Vector3(0, 5, 0));  // clamped to 90
  EXPECT_NEAR(MathUtils::VectorMagnitudeInDirection(Vector3(3, 4, 0), Vector3(1, 0, 0)), 3.0f, 1e-5f);
}

TEST(GeometryTest, SterpSplitsSwingFromTwist) {
  Quaternion b = Quaternion::Euler(0, 0, 60);  // pure twist about z
  // Half of a pure 60 degree twist is 30 degrees. The case after it is pure swing, where a factor
  // of 1 must reach the whole target.
  Quaternion half = MathUtils::Sterp(Quaternion::identity, b, Vector3::forward, 0.5f);
  EXPECT_LT(Quaternion::Angle(half, Quaternion::Euler(0, 0, 30)), 0.05f);
  Quaternion full = MathUtils::Sterp(Quaternion::identity, Quaternion::Euler(40, 0, 0), Vector3::forward, 1.0f);
  EXPECT_LT(Quaternion::Angle(full, Quaternion::Euler(40, 0, 0)), 0.05f);
}

TEST(GeometryTest, Catenary) {
  // A rope of length 5 cannot span 10, so the result is just the two ends.
  auto tight = MathUtils::CalculateCatenaryPoints(Vector3::zero, Vector3(10, 0, 0), 5, 8);
  ASSERT_EQ(tight.size(), 2u);
  EXPECT_EQ(tight[1], Vector3(10, 0, 0));
  // Ends straight above each other give a single point, the end, so callers cannot count on two.
  auto vertical = MathUtils::CalculateCatenaryPoints(Vector3::zero, Vector3(0, 2, 0), 5, 8);
  ASSERT_EQ(vertical.size(), 1u);
  EXPECT_EQ(vertical[0], Vector3(0, 2, 0));
  auto slack = MathUtils::CalculateCatenaryPoints(Vector3::zero, Vector3(4, 0, 0), 6, 12);
  ASSERT_GT(slack.size(), 2u);
  EXPECT_EQ(slack.back(), Vector3(4, 0, 0));
  ExpectNear(slack.front(), Vector3::zero, 1e-2f);
  float lowest = 0;
  for (Vector3 p : slack) lowest = std::min(lowest, p.y);
  // Two straight halves of length 3 over a half-span of 2 would dip by about 2.24. A hanging curve
  // stays above that but still drops past 1.
  EXPECT_LT(lowest, -1.0f);  // a slack rope sags
}

TEST(GeometryTest, ProjectionsAndPointTests) {
  Line3 line(Vector3::zero, Vector3(4, 0, 0));
  // The start point itself counts as before the segment, not on it.
  EXPECT_EQ(MathUtils::CheckPointRelativeToLineSegment(line, Vector3::zero), -1);
  EXPECT_EQ(MathUtils::CheckPointRelativeToLineSegment(line, Vector3(2, 0, 0)), 0);
  EXPECT_EQ(MathUtils::CheckPointRelativeToLineSegment(line, Vector3(5, 0, 0)), 1);
  // On a segment the projection stops at the end, so 100 becomes 4; on a ray, further down, it is
  // not limited.
  EXPECT_EQ(MathUtils::ProjectPointOnLineSegment(line, Vector3(100, 3, 0)), Vector3(4, 0, 0));
  EXPECT_EQ(MathUtils::ProjectPointOnLineSegment(line, Vector3(2, 3, 0)), Vector3(2, 0, 0));
  Ray ray(Vector3(1, 0, 0), Vector3(1, 0, 0));
  EXPECT_EQ(MathUtils::ProjectPointOnRay(ray, Vector3(-3, 2, 0)), Vector3(-3, 0, 0));  // behind the origin too
  // The point may be slightly off the line: 0.01 passes and 0.1 does not.
  EXPECT_TRUE(MathUtils::IsPointOnRay(Vector3(-3, 0.01f, 0), ray));
  EXPECT_FALSE(MathUtils::IsPointOnRay(Vector3(-3, 0.1f, 0), ray));
  EXPECT_FLOAT_EQ(MathUtils::ShortestDistanceFromPointToRay(Vector3(5, 0, 2), ray), 2.0f);
  EXPECT_TRUE(MathUtils::IsPointOnLineSegment(line, Vector3(3, 0.01f, 0)));
  EXPECT_FALSE(MathUtils::IsPointOnLineSegment(line, Vector3(5, 0, 0)));
  EXPECT_TRUE(VectorExtensions::IsOnLineSegment(Vector3(1, 0, 0), line));
  Plane ground(Vector3::up, 0.0f);
  EXPECT_EQ(MathUtils::ProjectPointOnPlane(ground, Vector3(1, 5, 2)), Vector3(1, 0, 2));
  EXPECT_EQ(MathUtils::ProjectVectorOnPlane(ground, Vector3(1, 5, 2)), Vector3(1, 0, 2));
  // The angle is in radians and measured from the surface, not the normal, so the normal itself
  // gives a quarter turn.
  EXPECT_NEAR(MathUtils::VectorPlaneAngle(Vector3::up, ground), 1.5707964f, 1e-6f);
  EXPECT_NEAR(MathUtils::VectorPlaneAngle(Vector3::right, ground), 0.0f, 1e-6f);
  // The axis decides the sign: the same two vectors give opposite results about down and up.
  EXPECT_NEAR(MathUtils::VectorAngleSigned(Vector3::right, Vector3::forward, Vector3::down), 1.5707964f, 1e-5f);
  EXPECT_NEAR(MathUtils::VectorAngleSigned(Vector3::right, Vector3::forward, Vector3::up), -1.5707964f, 1e-5f);
  // The plane is y - 2 = 0, so its origin is the normal times minus the distance.
  EXPECT_EQ(PlaneExtensions::GetOrigin(Plane(Vector3::up, -2.0f)), Vector3(0, 2, 0));
}

TEST(GeometryTest, Intersections) {
  Plane ground(Vector3::up, 0.0f);
  Vector3 point(9, 9, 9);
  EXPECT_TRUE(MathUtils::CheckRayPlaneIntersection(Ray(Vector3(0, 2, 0), Vector3::up), ground, point));
  EXPECT_EQ(point, Vector3::zero);  // behind the origin
  EXPECT_TRUE(RayExtensions::IntersectsPlane(Ray(Vector3(1, 2, 0), Vector3::down), ground, point));
  EXPECT_EQ(point, Vector3(1, 0, 0));
  // A non-zero value is put back first, so the check after the miss proves that the output was
  // overwritten.
  point = Vector3(9, 9, 9);
  EXPECT_FALSE(MathUtils::CheckRayPlaneIntersection(Ray(Vector3(0, 2, 0), Vector3::right), ground, point));
  EXPECT_EQ(point, Vector3::zero);

  Ray a(Vector3::zero, Vector3::right);
  // The crossing must fall within reach of the ray: 0.5 along it counts, 2 along it does not.
  EXPECT_TRUE(MathUtils::CheckRayRayIntersection(a, Ray(Vector3(0.5f, -1, 0), Vector3::up), point));
  EXPECT_EQ(point, Vector3(0.5f, 0, 0));
  EXPECT_FALSE(MathUtils::CheckRayRayIntersection(a, Ray(Vector3(2, -1, 0), Vector3::up), point));
  EXPECT_FALSE(MathUtils::CheckRayRayIntersection(a, Ray(Vector3(0, 1, 0), Vector3::right), point));  // parallel

  Ray line;
  EXPECT_TRUE(MathUtils::CheckPlanePlaneIntersection(ground, Plane(Vector3::right, 0.0f), line));
  // The planes y = 0 and x = 0 meet in the z axis. Either direction along it is valid, so the sign
  // is ignored.
  EXPECT_NEAR(std::fabs(line.direction().z), 1.0f, 1e-6f);
  EXPECT_NEAR(line.origin.x, 0.0f, 1e-6f);
  EXPECT_NEAR(line.origin.y, 0.0f, 1e-6f);
  EXPECT_FALSE(PlaneExtensions::IntersectsPlane(ground, Plane(Vector3::up, -3.0f), line));
  // Parallel planes overwrite the line found above with a zero origin and an upward direction.
  EXPECT_EQ(line.origin, Vector3::zero);
  EXPECT_EQ(line.direction(), Vector3::up);

  Vector3 onA, onB;
  EXPECT_TRUE(MathUtils::CheckClosestPointsOnTwoRays(a, Ray(Vector3(0, 1, 5), Vector3::forward), onA, onB));
  ExpectNear(onA, Vector3::zero);
  // The closest point lies 5 behind the second ray's origin, so both rays are treated as endless
  // lines.
  ExpectNear(onB, Vector3(0, 1, 0));
  EXPECT_FALSE(MathUtils::CheckClosestPointsOnTwoRays(a, Ray(Vector3(0, 1, 0), Vector3::right), onA, onB));

  Vector2 hit;
  EXPECT_TRUE(MathUtils::LineSegementsIntersect(Line2({0, 0}, {2, 2}), Line2({0, 2}, {2, 0}), hit));
  EXPECT_EQ(hit, Vector2(1, 1));
  Line2 c1({0, 0}, {2, 0}), c2({1, 0}, {3, 0});
  // These segments overlap from x = 1 to 2 on one line, which counts as a hit only when the last
  // argument asks for it.
  EXPECT_FALSE(MathUtils::LineSegementsIntersect(c1, c2));
  EXPECT_TRUE(MathUtils::LineSegementsIntersect(c1, c2, true));
  EXPECT_TRUE(MathUtils::LineSegementsIntersect(Line2({0, 0}, {1, 1}), Line2({1, 1}, {2, 0})));   // touching ends
  EXPECT_FALSE(MathUtils::LineSegementsIntersect(Line2({0, 0}, {1, 0}), Line2({0, 1}, {1, 1})));  // parallel
}

TEST(GeometryTest, RayToLine) {
  // The direction's length of 5 is ignored; the line is 2 long because the second argument says
  // so.
  Line3 l = RayExtensions::ToLine(Ray(Vector3(1, 0, 0), Vector3(0, 0, 5)), 2);
  EXPECT_EQ(l.End(), Vector3(1, 0, 2));
  Line3 fromDirection(Vector3(1, 1, 1), Vector3(0, 0, 5), 2);
  EXPECT_EQ(fromDirection.End(), Vector3(1, 1, 3));
  EXPECT_EQ(Line2::Up().Length(), 1.0f);
  EXPECT_EQ(Line2::Up().HalfLength(), 0.5f);
}
}  // namespace
