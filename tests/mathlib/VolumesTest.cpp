/*
 * Checks the geometry of boxes, capsules, spheres and cylinders built from plain numbers, with no
 * scene objects. For each shape it probes points just inside, on and beyond the surface, along
 * with closest points and distances. Boxes, capsules and spheres count their surface as inside,
 * while the cylinder does not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mathlib/Box3.h"
#include "mathlib/Capsule3.h"
#include "mathlib/Cylinder3.h"
#include "mathlib/Sphere3.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_LT(Vector3::Distance(a, b), tol) << a.x << " " << a.y << " " << a.z;
}

TEST(VolumesTest, Box) {
  Box3 box(Vector3::zero, Quaternion::identity, Vector3(2, 2, 2));
  EXPECT_TRUE(box.ContainsPoint(Vector3(1, 1, 1)));
  EXPECT_TRUE(box.ContainsPoint(Vector3(-1, 0, 0.5f)));
  EXPECT_FALSE(box.ContainsPoint(Vector3(1.01f, 0, 0)));
  ExpectNear(box.ClosestPoint(Vector3(3, 0, 0)), Vector3(1, 0, 0));
  ExpectNear(box.ClosestPoint(Vector3(0.2f, 0.3f, 0)), Vector3(0.2f, 0.3f, 0));
  Box3 turned(Vector3::zero, Quaternion::Euler(0, 45, 0), Vector3(2, 2, 2));
  // Turned by 45 degrees, a face now looks towards this point. The face is 1 from the centre and
  // the point about 1.34, so it is outside, though the unturned box would hold it.
  EXPECT_FALSE(turned.ContainsPoint(Vector3(0.95f, 0, 0.95f)));
  auto corners = box.GetCorners();
  // The corner order is part of what is checked: index 0 is left, bottom, front and index 5 is
  // right, top, front.
  ExpectNear(corners[0], Vector3(-1, -1, 1));
  ExpectNear(corners[5], Vector3(1, 1, 1));
  Bounds b(Vector3::zero, Vector3(2, 4, 6));
  EXPECT_EQ(Box3(b).Dimensions(), Vector3(2, 4, 6));
  Box3 fromMatrix(turned.AsMatrix());
  ExpectNear(fromMatrix.Dimensions(), turned.Dimensions());
  EXPECT_LT(Quaternion::Angle(fromMatrix.Rotation(), turned.Rotation()), 0.05f);
  ExpectNear(box.ForwardFacePosition(), Vector3(0, 0, 1));
  EXPECT_EQ(box.Volume(), 8.0f);
  Box3 blank;
  // The hook gives a default-built box unit size and an identity rotation before it is saved.
  blank.OnBeforeSerialize();
  EXPECT_EQ(blank.Dimensions(), Vector3::one);
  EXPECT_TRUE(blank.Rotation() == Quaternion::identity);
}

TEST(VolumesTest, CapsuleAndSphere) {
  Capsule3 capsule(Vector3::zero, Vector3(0, 0, 4), 1);
  ExpectNear(capsule.Center(), Vector3(0, 0, 2));
  EXPECT_FLOAT_EQ(capsule.Length(), 4.0f);
  // The outer end lies one radius past the inner end point: 4 + 1 = 5.
  ExpectNear(capsule.OuterEndPoint(), Vector3(0, 0, 5));
  // The point is 3 from the axis, less the radius of 1.
  EXPECT_NEAR(capsule.DistanceTo(Vector3(0, 3, 2)), 2.0f, 1e-5f);
  EXPECT_TRUE(capsule.ContainsPoint(Vector3(0, 1, 2)));  // the surface counts as inside
  ExpectNear(capsule.ClosestPoint(Vector3(0, 0, 9)), Vector3(0, 0, 5));
  // With length 0 both inner end points coincide and the capsule acts as a sphere of radius 2
  // around x = 1, reaching x = 3.
  Capsule3 ball(Vector3(1, 0, 0), Quaternion::identity, 0, 2);
  EXPECT_EQ(ball.InnerStartPoint(), ball.InnerEndPoint());
  EXPECT_TRUE(ball.ContainsPoint(Vector3(3, 0, 0)));
  EXPECT_FALSE(ball.ContainsPoint(Vector3(3.01f, 0, 0)));
  EXPECT_FLOAT_EQ(Capsule3(Vector3::zero, Quaternion::identity, -3, -1).Radius(), 1.0f);

  // The constructor drops the sign of a radius.
  Sphere3 sphere(Vector3::zero, -2);
  EXPECT_EQ(sphere.Radius(), 2.0f);
  EXPECT_TRUE(sphere.ContainsPoint(Vector3(2, 0, 0)));
  EXPECT_FLOAT_EQ(sphere.DistanceTo(Vector3(5, 0, 0)), 3.0f);
  EXPECT_EQ(sphere.ClosestPoint(Vector3(5, 0, 0)), Vector3(2, 0, 0));
  sphere.SetRadius(-1);
  EXPECT_EQ(sphere.Radius(), -1.0f);
}

TEST(VolumesTest, Cylinder) {
  // Length 2 about the centre, so the flat ends lie at z = -1 and z = 1.
  Cylinder3 c(Vector3::zero, Quaternion::identity, 2, 1);
  EXPECT_NEAR(c.DistanceTo(Vector3(0, 0, 3)), 2.0f, 1e-5f);
  // Beyond both the side and the end, the two gaps of 2 combine to sqrt(4 + 4), the distance to
  // the rim.
  EXPECT_NEAR(c.DistanceTo(Vector3(3, 0, 3)), std::sqrt(8.0f), 1e-5f);
  // Already within the radius, so only z is pulled back to the flat end.
  ExpectNear(c.ClosestPoint(Vector3(0.5f, 0, 3)), Vector3(0.5f, 0, 1));
  EXPECT_FALSE(c.Contains(Vector3(1, 0, 0)));  // on the curved surface
  EXPECT_FALSE(c.Contains(Vector3(0, 0, 1)));  // on a flat end
  EXPECT_TRUE(c.Contains(Vector3(0.5f, 0, 0.5f)));
  Cylinder3 fromPoints(Vector3(0, 0, -1), Vector3(0, 0, 1), 1);
  ExpectNear(fromPoints.EndPoint(), Vector3(0, 0, 1));
}
}  // namespace
