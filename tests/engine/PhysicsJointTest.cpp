/*
 * Lets a driven ConfigurableJoint settle for several target rotations and checks that the limb
 * ends at the inverse of the target, relative to its base, with the anchors still together.
 */
#include <cmath>

#include "engine/PhysicsTestSupport.h"
#include "engine/physics/ConfigurableJoint.h"

namespace {
struct Pair {
  Rigidbody* base;
  Rigidbody* limb;
  ConfigurableJoint* joint;
};

// A kinematic base and a limb hanging 1 below it, joined at the limb's top.
Pair Hinge(float limbMass = 1) {
  GameObject* base = GameObject::Create("Base");
  base->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.4f));
  auto* brb = base->AddComponent<Rigidbody>();
  brb->SetIsKinematic(true);
  GameObject* limb = GameObject::Create("Limb");
  limb->transform()->SetPosition(Vector3(0, -1, 0));
  limb->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f, 1, 0.3f));
  auto* lrb = limb->AddComponent<Rigidbody>();
  lrb->SetMass(limbMass);
  auto* j = limb->AddComponent<ConfigurableJoint>();
  j->SetConnectedBody(brb);
  // The limb's centre is at y = -1, so this local point lies at y = -0.5 in the world, where the
  // test expects it.
  j->SetAnchor(Vector3(0, 0.5f, 0));
  j->xMotion = j->yMotion = j->zMotion = ConfigurableJointMotion::Locked;
  return {brb, lrb, j};
}

// Removes the base's rotation first, leaving the limb's rotation as seen from the base.
Quaternion Relative(const Pair& p) {
  return Quaternion::Inverse(p.base->transform()->rotation()) * p.limb->transform()->rotation();
}
}  // namespace

TEST_F(PhysicsTest, DriveTargetRotationGivesTheInverseRelativeRotation) {
  // Without gravity the limb's weight cannot pull it off the target.
  Physics::SetGravity(Vector3::zero);
  const Vector3 targets[] = {{30, 0, 0}, {0, 40, 0}, {0, 0, -25}, {20, 30, 10}, {-45, 0, 15}};
  for (const Vector3& e : targets) {
    // Each target starts in a fresh world, so no motion carries over.
    FrameLoop::ResetWorld();
    Time::SetFixedDeltaTime(0.02f);
    Pair p = Hinge();
    p.joint->rotationDriveMode = RotationDriveMode::Slerp;
    p.joint->slerpDrive = {2000, 50, 1e6f};
    p.joint->targetRotation = Quaternion::Euler(e);
    FrameLoop::RunFrames(100, 0.02f);
    const float err = Quaternion::Angle(Relative(p), Quaternion::Inverse(Quaternion::Euler(e)));
    EXPECT_LT(err, 0.5f) << e.x << " " << e.y << " " << e.z;
    // The anchors stay together.
    EXPECT_NEAR((p.limb->transform()->TransformPoint(Vector3(0, 0.5f, 0)) - Vector3(0, -0.5f, 0)).magnitude(), 0, 1e-3f);
  }
}
