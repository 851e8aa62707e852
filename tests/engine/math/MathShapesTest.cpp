/*
 * Checks planes, rays, boxes, rectangles and colours against small cases worked by hand. The tests
 * share no state, but inside a test later checks build on earlier changes: the box is grown twice
 * before rays are cast at it, and the plane is moved only after its distances have been read.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace {
TEST(ShapesTest, RayAndPlane) {
  // The direction is stored normalised, so GetPoint(2) travels 2 units, from y = 5 to y = 3, and
  // not twice the length passed in.
  Ray ray(Vector3(0, 5, 0), Vector3(0, -10, 0));
  EXPECT_EQ(ray.direction(), Vector3::down);
  EXPECT_EQ(ray.GetPoint(2), Vector3(0, 3, 0));
  // A normal and a point on the plane: the normal is scaled to length 1 and distance becomes
  // -dot(normal, point) = -1. The surface is y = 1, hence the hit 4 units below y = 5.
  Plane ground(Vector3(0, 3, 0), Vector3(0, 1, 0));
  EXPECT_EQ(ground.normal, Vector3::up);
  EXPECT_FLOAT_EQ(ground.distance, -1.0f);
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(ray, enter));
  EXPECT_FLOAT_EQ(enter, 4.0f);
  // A miss still overwrites enter: negative when the plane lies behind the ray, exactly 0 when
  // they are parallel.
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::up), enter));  // plane behind
  EXPECT_LT(enter, 0.0f);
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::right), enter));  // parallel
  EXPECT_EQ(enter, 0.0f);
  EXPECT_TRUE(ground.GetSide(Vector3(0, 2, 0)));
  EXPECT_FALSE(ground.SameSide(Vector3(0, 2, 0), Vector3(0, 0, 0)));
  EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(4, 9, 4)), Vector3(4, 1, 4));
  Plane three(Vector3::zero, Vector3::forward, Vector3::right);
  EXPECT_EQ(three.normal, Vector3::up);
  EXPECT_EQ(ground.flipped().normal, Vector3::down);
  // Distance goes from -1 to 0, so the surface that was at y = 1 now passes through the origin.
  ground.Translate(Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3::zero), 0.0f);
}

TEST(ShapesTest, Bounds) {
  Bounds b(Vector3::zero, Vector3(2, 2, 2));
  EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
  EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  // Expand adds to the full size, half on each side: x from -1..3 to -2..4, which puts the face
  // hit below at x = 4.
  b.Expand(2);
  EXPECT_EQ(b.size(), Vector3(6, 4, 4));
  float d = 0;
  EXPECT_TRUE(b.IntersectRay(Ray(Vector3(10, 0, 0), Vector3::left), d));
  EXPECT_FLOAT_EQ(d, 6.0f);
  EXPECT_FALSE(b.IntersectRay(Ray(Vector3(10, 0, 0), Vector3::right), d));
  EXPECT_FALSE(b.IntersectRay(Ray(Vector3(10, 10, 0), Vector3::left), d));
  EXPECT_EQ(b.ClosestPoint(Vector3(10, 0, 0)), Vector3(4, 0, 0));
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(10, 0, 0)), 36.0f);
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(5, 0, 0), Vector3(2, 2, 2))));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(6, 0, 0), Vector3(1, 1, 1))));
}

TEST(ShapesTest, Rect) {
  Rect r = Rect::MinMaxRect(1, 2, 4, 6);
  EXPECT_EQ(r, Rect(1, 2, 3, 4));
  EXPECT_EQ(r.center(), Vector2(2.5f, 4));
  EXPECT_TRUE(r.Contains(Vector2(1, 2)));
  EXPECT_FALSE(r.Contains(Vector2(4, 3)));  // max edge exclusive
  // Sharing only the edge x = 4 is no overlap here, whereas touching Bounds do intersect.
  EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1)));
  EXPECT_TRUE(r.Overlaps(Rect(3.9f, 5.9f, 1, 1)));
  r.SetXMin(0);
  EXPECT_FLOAT_EQ(r.xMax(), 4.0f);
  EXPECT_FLOAT_EQ(r.width, 4.0f);
}

TEST(ShapesTest, Colours) {
  EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
  EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
  float h, s, v;
  Color::RGBToHSV(Color(0, 0.5f, 0.5f), h, s, v);
  EXPECT_NEAR(h, 0.5f, 1e-6f);
  EXPECT_NEAR(s, 1.0f, 1e-6f);
  EXPECT_NEAR(v, 0.5f, 1e-6f);
  EXPECT_EQ(Color::HSVToRGB(0.5f, 1.0f, 0.5f), Color(0, 0.5f, 0.5f));
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);  // hue wraps
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().r, 0.2140411f, 1e-5f);
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().gamma().r, 0.5f, 1e-5f);
  // Channels are clamped before scaling, and 0.5 * 255 = 127.5 rounds up to 128.
  Color32 c32 = Color(1.5f, 0.5f, -1.0f, 1.0f);
  EXPECT_EQ(c32, Color32(255, 128, 0, 255));
  Color back = Color32(255, 0, 51, 255);
  EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
}
}  // namespace
