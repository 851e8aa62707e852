/*
 * Builds boxes, spheres, capsules and frustums from live colliders and cameras and compares them
 * with the pose and sizes set on the object. Each test poses a game object, adds the component,
 * sets its fields, and only then constructs the volume. The cases centre on how scale reaches each
 * shape, including negative and uneven scale. A null component must raise the engine's null
 * reference error.
 */
#include <gtest/gtest.h>

#include "engine/base/LibraryError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "mathlib/Box3.h"
#include "mathlib/Capsule3.h"
#include "mathlib/Frustum.h"
#include "mathlib/Sphere3.h"
#include "support/PhysicsTest.h"

namespace {
// Compares by distance and prints the first point on failure.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_LT(Vector3::Distance(a, b), tol) << a.x << " " << a.y << " " << a.z;
}

class VolumesFromEngineTest : public PhysicsTest {
 protected:
  // The object has no parent, so the local scale set here is also its world scale.
  static GameObject* Posed(Vector3 position, Quaternion rotation, Vector3 scale) {
    auto* go = GameObject::Create("volume");
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    go->transform()->SetLocalScale(scale);
    return go;
  }
};

TEST_F(VolumesFromEngineTest, BoxTakesTheCollidersCentreAndScaledSize) {
  const Quaternion turn = Quaternion::Euler(0, 90, 0);
  auto* box = Posed(Vector3(10, 0, 0), turn, Vector3(2, 1, -3))->AddComponent<BoxCollider>();
  box->SetCenter(Vector3(0, 1, 1));
  box->SetSize(Vector3(1, 2, 1));
  const Box3 b(box);
  ExpectNear(b.Center(), box->transform()->TransformPoint(Vector3(0, 1, 1)));
  EXPECT_EQ(b.Rotation(), turn);
  // Size times scale for each axis: 1 * 2, 2 * 1 and 1 * -3.
  EXPECT_EQ(b.Dimensions(), Vector3(2, 2, -3));  // sign kept, component by component
  // The half sizes are 1, 1 and 1.5 in the box's own axes, so 0.9 and 1.4 fall inside and 1.1
  // falls outside. The negative z size must still contain points as a positive one would.
  EXPECT_TRUE(b.ContainsPoint(b.Center() + turn * Vector3(0.9f, 0, 1.4f)));
  EXPECT_FALSE(b.ContainsPoint(b.Center() + turn * Vector3(1.1f, 0, 0)));
}

TEST_F(VolumesFromEngineTest, SphereRadiusFollowsTheLargestScale) {
  auto* ball = Posed(Vector3(0, 5, 0), Quaternion::identity, Vector3(1, 3, 2))->AddComponent<SphereCollider>();
  ball->SetCenter(Vector3(1, 0, 0));
  const Sphere3 s(ball);
  ExpectNear(s.Center(), Vector3(1, 5, 0));
  // No radius is set, so this is the collider's default of 0.5 times the largest scale, 3.
  EXPECT_FLOAT_EQ(s.Radius(), 1.5f);
}

// One collider setup and the capsule expected from it. The expected length is that of the inner
// segment between the cap centres: height times the scale along the axis, less two radii, and
// never below 0. In the first row that is 4 * 2 - 2 * 1.5 = 5.
struct CapsuleCase {
  // Axis index: 0 for x, 1 for y, 2 for z.
  int direction;
  Vector3 scale;
  float radius, height;
  float wantRadius, wantLength;
  Vector3 wantLocalAxis;
};

TEST_F(VolumesFromEngineTest, CapsuleFromColliderTable) {
  const CapsuleCase cases[] = {
      {0, {2, 1, 3}, 0.5f, 4, 1.5f, 5.0f, Vector3::right},  // radius from the larger across-axis scale
      {1, {1, 2, 1}, 0.5f, 2, 0.5f, 3.0f, Vector3::up},    {2, {-1, 1, 1}, 0.5f, 3, 0.5f, 2.0f, Vector3::forward},
      {1, {1, 1, 1}, 1.0f, 1, 1.0f, 0.0f, Vector3::up},   // too short for its caps: no inner segment
      {1, {1, -1, 1}, 0.5f, 2, 0.5f, 0.0f, Vector3::up},  // mirrored along the axis
  };
  const Quaternion turn = Quaternion::Euler(0, 0, 30);
  for (const CapsuleCase& c : cases) {
    SCOPED_TRACE(c.direction);
    auto* pill = Posed(Vector3(0, 0, 10), turn, c.scale)->AddComponent<CapsuleCollider>();
    pill->SetDirection(c.direction);
    pill->SetRadius(c.radius);
    pill->SetHeight(c.height);
    const Capsule3 capsule(pill);
    ExpectNear(capsule.Center(), Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(capsule.Radius(), c.wantRadius);
    EXPECT_FLOAT_EQ(capsule.Length(), c.wantLength);
    // The object's turn must carry the local axis with it.
    ExpectNear(capsule.Direction(), turn * c.wantLocalAxis);
  }
}

TEST_F(VolumesFromEngineTest, FrustumFromCameraMatchesItsPose) {
  auto* go = Posed(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 0), Vector3::one);
  auto* cam = go->AddComponent<Camera>();
  cam->fieldOfView = 50;
  cam->nearClipPlane = 0.5f;
  cam->farClipPlane = 40;
  cam->SetAspect(1.5f);
  const Frustum f(cam);
  // The same view given as plain numbers: position, rotation, near, far, field of view and aspect.
  const Frustum g(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 0), 0.5f, 40, 50, 1.5f);
  // Opposite corners on the far and near planes are compared, so a difference in either distance,
  // the angle or the aspect moves at least one of them.
  ExpectNear(f.FarTopLeftCorner(), g.FarTopLeftCorner());
  ExpectNear(f.NearBottomRightCorner(), g.NearBottomRightCorner());
  EXPECT_TRUE(f.ContainsPoint(go->transform()->position() + go->transform()->forward() * 10));
}

TEST_F(VolumesFromEngineTest, MissingColliderOrCameraIsANullReference) {
  // Takes any callable, since each lambda passed below has its own type. A build that throws
  // nothing is recorded as a failure without stopping the remaining checks.
  const auto expectNull = [](auto build) {
    try {
      build();
      ADD_FAILURE() << "no error";
    } catch (const LibraryError& e) {
      EXPECT_STREQ(e.what(), "Object reference not set to an instance of an object.");
    }
  };
  // The cast gives the null a pointer type, which selects the constructor that takes a collider.
  expectNull([] { Box3(static_cast<const BoxCollider*>(nullptr)); });
  expectNull([] { Sphere3(static_cast<const SphereCollider*>(nullptr)); });
  expectNull([] { Capsule3(static_cast<const CapsuleCollider*>(nullptr)); });
  expectNull([] { Frustum(static_cast<const Camera*>(nullptr)); });
}
}  // namespace
