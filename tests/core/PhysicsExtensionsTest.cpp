/*
 * Exercises the MiscExtensions physics helpers on real bodies and colliders. The torque tests
 * apply a torque, run one Simulate step and then read the angular velocity, because the step is
 * what turns the torque into motion. The containment tests place scaled, rotated or moved shapes
 * and probe points just inside and outside them. The pair tests change the ignore setting for
 * lists of colliders and read it back from Physics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/extensions/MiscExtensionsPhysics.h"
#include "engine/base/LibraryError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsTest.h"

namespace {
namespace MX = MiscExtensions;
using C = RigidbodyConstraints;

class PhysicsExtensionsTest : public PhysicsTest {
 protected:
  // Builds a box body of mass 1 that is longer along z. Gravity is off, so only what a test
  // applies sets it moving.
  static Rigidbody* Body(Vector3 pos = Vector3::zero) {
    auto* go = GameObject::Create("body");
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 2));
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(1);
    rb->SetUseGravity(false);
    return rb;
  }
};

TEST_F(PhysicsExtensionsTest, ConstraintFlagsChangeOnlyThoseGiven) {
  Rigidbody* rb = Body();
  rb->SetConstraints(C::FreezePositionX | C::FreezePositionZ | C::FreezeRotation);
  // Clearing one flag must keep the others, so X and the rotation freeze remain.
  MX::SetConstraint(rb, C::FreezePositionZ, false);
  EXPECT_EQ(rb->constraints(), C::FreezePositionX | C::FreezeRotation);
  EXPECT_TRUE(MX::GetConstraint(rb, C::FreezePositionX));
  EXPECT_FALSE(MX::GetConstraint(rb, C::FreezePositionZ));
  rb->SetConstraints(C::None);
  MX::SetConstraint(rb, C::FreezePositionZ, true);
  // Starting from None, the raw value also pins which bit the flag uses.
  EXPECT_EQ(static_cast<uint32_t>(rb->constraints()), 8u);
  EXPECT_FALSE(MX::GetConstraint(rb, C::FreezePositionX));
}

TEST_F(PhysicsExtensionsTest, AlignmentTorqueTurnsTowardsTheTargetAndNotWhenFacingIt) {
  Rigidbody* facing = Body(Vector3(-5, 0, 0));
  Rigidbody* turning = Body(Vector3(5, 0, 0));
  // The vector is a direction, not a point to look at: seen from (-5, 0, 0), a point at (0, 0, 3)
  // would lie to the side and cause a turn. Its length of 3 makes no difference to a body that
  // already faces that way.
  MX::AddAlignmentTorque(facing, Vector3(0, 0, 3), 10, ForceMode::VelocityChange);
  MX::AddAlignmentTorque(turning, Vector3(1, 0, 0), 10, ForceMode::VelocityChange);
  MX::AddAlignmentTorque(turning, Vector3::zero, 10, ForceMode::VelocityChange);  // NaN-free: nothing
  Physics::Simulate(0.02f);
  EXPECT_NEAR(facing->angularVelocity().magnitude(), 0.0f, 1e-5f);
  EXPECT_GT(turning->angularVelocity().y, 0.1f);  // forward (z) turns towards +x about +y
  EXPECT_NEAR(turning->angularVelocity().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsExtensionsTest, UprightingTreatsRollAbove180AsNegative) {
  Rigidbody* rb = Body();
  rb->transform()->SetRotation(Quaternion::Euler(0, 0, 270));
  // A roll of 270 counts as 270 - 360 = -90, so the short way back is +90 about z. Taken as +270,
  // the correction would point the other way and w.z would be negative.
  MX::AddAlignmentTorque(rb, Vector3::forward, 0, 5, ForceMode::VelocityChange);
  Physics::Simulate(0.02f);
  const Vector3 w = rb->angularVelocity();
  EXPECT_GT(w.z, 0.1f);  // pushed along +forward: roll -90 rights itself
  EXPECT_NEAR(w.x, 0.0f, 1e-4f);
}

TEST_F(PhysicsExtensionsTest, LerpTowardsLimitsTheVelocityChange) {
  Rigidbody* rb = Body();
  // The last argument caps the change. Going from 0 to 10 needs 10 but only 2 is allowed, so the
  // velocity stops at 2 and the result is false. The second call needs the remaining 8, well under
  // 100, and returns true. The velocity changes at once, without a Simulate step.
  EXPECT_FALSE(MX::LerpTowards(rb, Vector3(10, 0, 0), 1, 2));
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);
  EXPECT_TRUE(MX::LerpTowards(rb, Vector3(10, 0, 0), Vector3::zero, 1, 100));
  EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-4f);
}

TEST_F(PhysicsExtensionsTest, PointsInsideScaledRotatedColliders) {
  auto* boxGo = GameObject::Create("box");
  boxGo->transform()->SetPosition(Vector3(10, 0, 0));
  boxGo->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  boxGo->transform()->SetLocalScale(Vector3(2, 1, 1));
  auto* box = boxGo->AddComponent<BoxCollider>();  // 2 x 1 x 1 in the world, long along z
  // 0.9 is within the half length of 1 along z, but the same offset along x is beyond the half
  // width of 0.5. Ignoring the rotation would swap the two answers.
  EXPECT_TRUE(MX::ContainsPoint(box, Vector3(10, 0, 0.9f)));
  EXPECT_FALSE(MX::ContainsPoint(box, Vector3(10.9f, 0, 0)));

  auto* ballGo = GameObject::Create("ball");
  ballGo->transform()->SetLocalScale(Vector3(1, 3, 1));
  auto* ball = ballGo->AddComponent<SphereCollider>();  // radius 1.5
  // The sphere stays round under uneven scale and takes the largest factor, 3 x 0.5 = 1.5, so 1.4
  // is inside even along x, where the scale is 1. Passing it as Collider* checks that the actual
  // shape is found at run time.
  EXPECT_TRUE(MX::ContainsPoint(static_cast<Collider*>(ball), Vector3(1.4f, 0, 0)));
  EXPECT_FALSE(MX::ContainsPoint(ball, Vector3(1.6f, 0, 0)));

  auto* pillGo = GameObject::Create("pill");
  pillGo->transform()->SetPosition(Vector3(0, 0, 10));
  auto* pill = pillGo->AddComponent<CapsuleCollider>();  // along y, height 2, radius 0.5
  // The upper cap is centred at y = 0.5. The first point is 0.45 from that centre and inside; the
  // second is about 0.6 away and outside, though it lies within the capsule's bounding box.
  EXPECT_TRUE(MX::ContainsPoint(pill, Vector3(0, 0.95f, 10)));
  EXPECT_FALSE(MX::ContainsPoint(pill, Vector3(0.45f, 0.9f, 10)));

  auto* meshGo = GameObject::Create("mesh");
  meshGo->transform()->SetPosition(Vector3(0, 20, 0));
  auto* mesh = meshGo->AddComponent<MeshCollider>();
  std::vector<Vector3> v = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                            {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  // Twelve triangles, two per face, close a cube of side 2, which the transform moves to y 19 to
  // 21.
  std::vector<int> t = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                        2, 3, 7, 2, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  ASSERT_TRUE(mesh->SetMesh(v, t));
  mesh->SetConvex(true);
  EXPECT_TRUE(MX::ContainsPoint(static_cast<Collider*>(mesh), Vector3(0.5f, 20.5f, 0)));
  EXPECT_FALSE(MX::ContainsPoint(mesh, Vector3(3, 20, 0)));

  auto* bare = GameObject::Create("bare")->AddComponent<Collider>();
  // A plain Collider has no shape to test against, so the call raises an error and does not answer
  // false.
  EXPECT_THROW(MX::ContainsPoint(bare, Vector3::zero), LibraryError);
}

TEST_F(PhysicsExtensionsTest, OverlapAndIgnoredPairs) {
  auto* a = GameObject::Create("a")->AddComponent<BoxCollider>();
  auto* bGo = GameObject::Create("b");
  // Unit boxes half a unit apart overlap: a spans x -0.5 to 0.5 and b spans 0 to 1.
  bGo->transform()->SetPosition(Vector3(0.5f, 0, 0));
  auto* b = bGo->AddComponent<BoxCollider>();
  auto* cGo = GameObject::Create("c");
  cGo->transform()->SetPosition(Vector3(5, 0, 0));
  auto* c = cGo->AddComponent<SphereCollider>();
  EXPECT_TRUE(MX::IsColliding(a, b));
  EXPECT_FALSE(MX::IsColliding(a, c));
  // Each listed collider is paired with c, but a and b are not paired with each other.
  MX::IgnoreCollisions(std::vector<Collider*>{a, b}, c, true);
  EXPECT_TRUE(Physics::GetIgnoreCollision(a, c));
  EXPECT_TRUE(Physics::GetIgnoreCollision(b, c));
  EXPECT_FALSE(Physics::GetIgnoreCollision(a, b));
  // Two lists pair across, not within: (a, b) and (a, c) are restored, while b and c share the
  // second list and so stay ignored.
  MX::IgnoreCollisions(std::vector<Collider*>{a}, std::vector<Collider*>{b, c}, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(a, c));
  EXPECT_TRUE(Physics::GetIgnoreCollision(b, c));
}
}  // namespace
