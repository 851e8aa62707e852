/*
 * Checks quaternions and matrices by what they do to vectors more than by their raw components,
 * since different numbers can stand for the same rotation. Rotations follow a left-handed frame
 * with z forward, while the projections follow OpenGL, looking down negative z with depth from -1
 * to 1.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(QuaternionTest, EulerFollowsTheLeftHandedFrame) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},
      {{90, 0, 0}, Vector3::forward, Vector3::down},
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{0, 180, 0}, Vector3::forward, Vector3::back},
      // z first, then x, then y: right -> up (z), up -> forward (x), forward -> right (y).
      {{90, 90, 90}, Vector3::right, Vector3::right},
  };
  for (const auto& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
  Quaternion q = Quaternion::Euler(30, 40, 50);
  // The rightmost factor acts first, so this product spells out the order z, x, y.
  EXPECT_TRUE(q == Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50));
}

TEST(QuaternionTest, EulerAnglesRoundTripInto0To360) {
  // Negative angles must come back wrapped, and a pitch of 90 is the gimbal case, where yaw and
  // roll turn about the same axis.
  const Vector3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {80, 200, 300}, {0, 0, 0}, {90, 45, 0}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    Vector3 back = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Rotations are compared, not angles: a pitch over 90 degrees or a gimbal case may come back
    // as another triple for the same turn.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f) << e.x << " " << e.y << " " << e.z;
  }
  EXPECT_EQ(Quaternion::Euler(-10, 0, 0).eulerAngles(), Vector3(350, 0, 0));
}

TEST(QuaternionTest, ProductComposesApplications) {
  Quaternion a = Quaternion::Euler(10, 70, -20), b = Quaternion::AngleAxis(33, Vector3(1, 2, 3));
  Vector3 v(0.3f, -2, 5);
  ExpectNear((a * b) * v, a * (b * v));
  ExpectNear(Quaternion::Inverse(a) * (a * v), v);
  EXPECT_TRUE(Quaternion::Inverse(a) * a == Quaternion::identity);
}

TEST(QuaternionTest, LookAndFromToRotations) {
  ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up);
  // The second argument is the up hint; with forward along z, the rotated up axis lands on the
  // hint itself.
  ExpectNear(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
  // A zero direction has nothing to look at and gives identity.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
  ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);  // up parallel: still looks
  Vector3 dir = Vector3(1, 2, -3).normalized();
  ExpectNear(Quaternion::LookRotation(dir, Vector3::up) * Vector3::forward, dir);
  ExpectNear(Quaternion::FromToRotation(Vector3::up, dir) * Vector3::up, dir);
  // Opposite vectors have a zero cross product and so no single axis; any half turn about a
  // perpendicular one will do, and only the result is checked.
  ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down);
}

TEST(QuaternionTest, SlerpAngleAxisRotateTowards) {
  Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
  EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);  // clamped
  // Unclamped, t of 2 goes on past b: twice 90 degrees is 180.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 0.01f);
  float angle;
  Vector3 axis;
  // The axis has length 2 on purpose; it comes back as a unit vector and the angle is unaffected.
  Quaternion::AngleAxis(60, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 60.0f, 1e-3f);
  ExpectNear(axis, Vector3::forward);
  // q and -q are the same rotation.
  EXPECT_TRUE(b == Quaternion(-b.x, -b.y, -b.z, -b.w) || Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)) == 0);
}

TEST(MatrixTest, TrsAndInverseRoundTrip) {
  Vector3 pos(1, 2, 3), scale(2, 3, 0.5f);
  Quaternion rot = Quaternion::Euler(20, 40, 60);
  Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  Vector3 p(0.5f, -1, 2);
  ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p));
  // A direction is scaled and rotated but not moved, unlike the point above.
  ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p));
  ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
  Matrix4x4 product = m * m.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product[i], Matrix4x4::identity[i], 1e-5f);
  // The determinant is the product of the scales, 2 * 3 * 0.5, as rotation and translation don't
  // change it.
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
  ExpectNear(m.lossyScale(), scale);
  EXPECT_LT(Quaternion::Angle(m.rotation(), rot), 0.05f);
  EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(m.transpose().GetRow(3), Vector4(1, 2, 3, 1));
  // A scale of 0 on one axis can't be undone; the inverse is then the zero matrix, not infinities.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero);
}

TEST(MatrixTest, ProjectionsUseOpenGlClipSpace) {
  // A 90 degree vertical field has half height 1 at depth 1, and aspect 2 makes the half width 2,
  // so (2, 1, -1) is the top right corner of the near plane.
  Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 10);
  ExpectNear(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
  ExpectNear(p.MultiplyPoint(Vector3(0, 0, -10)), Vector3(0, 0, 1));
  ExpectNear(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));
  Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
  // The far plane is 10 in front of the camera, at z -10, and maps to depth 1.
  ExpectNear(o.MultiplyPoint(Vector3(2, 1, -10)), Vector3(1, 1, 1));
  Matrix4x4 look = Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 5), Vector3::up);
  // LookAt places an object at the first point facing the second, not a view matrix: local forward
  // ends up one unit ahead of (1, 0, 0).
  ExpectNear(look.MultiplyPoint(Vector3::forward), Vector3(1, 0, 1));
}
}  // namespace
