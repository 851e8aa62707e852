#include <cmath>
#include <limits>

#include <btBulletDynamicsCommon.h>
#include "engine/physics/detail/PhysicsWorld.h"
#include "support/Fixtures.h"
#include "support/PhysicsTest.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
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
  j->SetAnchor(Vector3(0, 0.5f, 0));
  j->xMotion = j->yMotion = j->zMotion = ConfigurableJointMotion::Locked;
  return {brb, lrb, j};
}

Quaternion Relative(const Pair& p) {
  return Quaternion::Inverse(p.base->transform()->rotation()) * p.limb->transform()->rotation();
}
}  // namespace

TEST_F(PhysicsTest, DriveTargetRotationGivesTheInverseRelativeRotation) {
  Physics::SetGravity(Vector3::zero);
  const Vector3 targets[] = {{30, 0, 0}, {0, 40, 0}, {0, 0, -25}, {20, 30, 10}, {-45, 0, 15}};
  for (const Vector3& e : targets) {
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
    EXPECT_NEAR((p.limb->transform()->TransformPoint(Vector3(0, 0.5f, 0)) - Vector3(0, -0.5f, 0)).magnitude(), 0,
                1e-3f);
  }
}

namespace {
// A 2 kg limb held out sideways against gravity by a slerp drive; returns its error in degrees.
float HeldOutError(float spring, float step, float seconds = 3) {
  FrameLoop::ResetWorld();
  PhysicsWorld::Get().ResetForTests();
  Time::SetFixedDeltaTime(step);
  Pair p = Hinge(2);
  p.limb->SetAngularDrag(0);
  const Quaternion out = Quaternion::Euler(0, 0, 90);
  p.joint->rotationDriveMode = RotationDriveMode::Slerp;
  p.joint->slerpDrive = {spring, spring * 0.05f, 1e9f};
  p.joint->targetRotation = Quaternion::Inverse(out);
  FrameLoop::RunFrames(static_cast<int>(seconds / step + 0.5f), step);
  EXPECT_TRUE(std::isfinite(p.limb->transform()->position().x));
  return Quaternion::Angle(Relative(p), out);
}
}  // namespace

TEST_F(PhysicsTest, HeldOutLimbSettlesNearItsTargetAndAWeakerSpringSagsMore) {
  for (float step : {0.008f, 0.02f}) {
    SCOPED_TRACE(step);
    // Gravity torque 9.81 N m: the static sag is about 9.81 / k radians.
    const float stiff = HeldOutError(5000, step);
    const float weak = HeldOutError(300, step);
    EXPECT_LT(stiff, 0.5f);
    EXPECT_GT(weak, 1.0f);
    EXPECT_GT(weak, 4 * stiff);
    // Far stiffer than the step can resolve explicitly, and still steady.
    EXPECT_LT(HeldOutError(1e6f, step), 0.1f);
  }
}

TEST_F(PhysicsTest, DriveAtStrengthZeroLeavesTheLimbLimp) {
  Pair p = Hinge();
  p.joint->rotationDriveMode = RotationDriveMode::Slerp;
  p.joint->targetRotation = Quaternion::Inverse(Quaternion::Euler(0, 0, 90));
  p.limb->SetAngularVelocity(Vector3(0, 0, 0.5f));
  const JointDrive authored{1000, 50, 500};
  for (int i = 0; i < 100; i++) {
    const float m = 0.0f;  // the game rewrites the drive every step: authored x multiplier
    p.joint->slerpDrive = {authored.positionSpring * m, authored.positionDamper * m, authored.maximumForce * m};
    FrameLoop::RunFrame(0.02f);
  }
  // Swinging freely under gravity, nowhere near the target.
  EXPECT_GT(Quaternion::Angle(Relative(p), Quaternion::Euler(0, 0, 90)), 45.0f);
}

TEST_F(PhysicsTest, MaximumForceCapsTheDrive) {
  // 9.81 N m of gravity torque against a drive capped far below it: the limb cannot lift.
  Pair p = Hinge(2);
  p.joint->rotationDriveMode = RotationDriveMode::Slerp;
  p.joint->slerpDrive = {5000, 250, 2};
  p.joint->targetRotation = Quaternion::Inverse(Quaternion::Euler(0, 0, 90));
  FrameLoop::RunFrames(150, 0.02f);
  EXPECT_GT(Quaternion::Angle(Relative(p), Quaternion::Euler(0, 0, 90)), 30.0f);
}

TEST_F(PhysicsTest, AngularXLimitsKeepTheLimbBetweenLowAndHighAboutTheJointAxis) {
  Physics::SetGravity(Vector3::zero);
  struct Case {
    Vector3 axis;
    float spin;  // about the joint's axis
    float expected;
  } cases[] = {{{1, 0, 0}, 3, 20}, {{1, 0, 0}, -3, -40}, {{0, 0, 1}, 3, 20}, {{0, 0, 1}, -3, -40}};
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    Pair p = Hinge();
    p.joint->SetAxis(c.axis);
    p.joint->angularXMotion = ConfigurableJointMotion::Limited;
    p.joint->angularYMotion = ConfigurableJointMotion::Locked;
    p.joint->angularZMotion = ConfigurableJointMotion::Locked;
    p.joint->lowAngularXLimit.limit = -40;
    p.joint->highAngularXLimit.limit = 20;
    p.limb->SetAngularDrag(0);
    p.limb->SetAngularVelocity(c.axis * c.spin);
    FrameLoop::RunFrames(60, 0.02f);
    float angle;
    Vector3 axis;
    Relative(p).ToAngleAxis(angle, axis);
    EXPECT_NEAR(Vector3::Dot(axis, c.axis) * angle, c.expected, 1.5f) << c.axis.x << " " << c.spin;
    EXPECT_GT(std::abs(Vector3::Dot(axis, c.axis)), 0.999f);  // no turn about the locked axes
  }
}

namespace {
class BreakListener : public Behaviour {
  CO_OBJECT(BreakListener, Behaviour)
 public:
  std::vector<float> breaks;
  void OnJointBreak(float force) override { breaks.push_back(force); }
};
CO_REGISTER(BreakListener, Behaviour) {}
}  // namespace

TEST_F(PhysicsTest, BreakForceBreaksAYankedJointOnceAndAStrongOneHolds) {
  struct Case {
    float breakForce;
    bool breaks;
  } cases[] = {{200, true}, {1e6f, false}};
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    Pair p = Hinge();
    p.joint->breakForce = c.breakForce;
    auto* listener = p.limb->gameObject()->AddComponent<BreakListener>();
    FrameLoop::RunFrames(10, 0.02f);
    EXPECT_TRUE(listener->breaks.empty());
    Ref<ConfigurableJoint> joint(p.joint);
    p.limb->AddForce(Vector3(0, -10, 0), ForceMode::VelocityChange);  // a yank
    FrameLoop::RunFrames(30, 0.02f);
    if (c.breaks) {
      ASSERT_EQ(listener->breaks.size(), 1u);
      EXPECT_EQ(listener->breaks[0], c.breakForce);
      EXPECT_FALSE(joint);  // destroyed at the end of that frame
      EXPECT_LT(p.limb->transform()->position().y, -3);
    } else {
      EXPECT_TRUE(listener->breaks.empty());
      ASSERT_TRUE(joint);
      EXPECT_GT(joint->currentForce().magnitude(), 0);
      EXPECT_NEAR(p.limb->transform()->position().y, -1, 0.05f);
    }
  }
}

TEST_F(PhysicsTest, JointsAddedAndRemovedAtRunTimeLeaveNoStaleConstraint) {
  Pair p = Hinge();
  FrameLoop::RunFrames(5, 0.02f);
  auto constraints = [] { return PhysicsWorld::Get().World()->getNumConstraints(); };
  EXPECT_EQ(constraints(), 1);
  Object::DestroyImmediate(p.joint);
  EXPECT_EQ(constraints(), 0);
  FrameLoop::RunFrames(20, 0.02f);
  EXPECT_LT(p.limb->transform()->position().y, -1.5f);  // falls free

  // A grab added at run time, then its connected body destroyed.
  auto* grab = p.limb->gameObject()->AddComponent<ConfigurableJoint>();
  grab->SetConnectedBody(p.base);
  grab->xMotion = grab->yMotion = grab->zMotion = ConfigurableJointMotion::Locked;
  FrameLoop::RunFrames(1, 0.02f);
  EXPECT_EQ(constraints(), 1);
  const float y = p.limb->transform()->position().y;
  FrameLoop::RunFrames(20, 0.02f);
  EXPECT_NEAR(p.limb->transform()->position().y, y, 0.05f);
  // Its connected body destroyed, the grab holds the limb to the world where it is.
  Object::DestroyImmediate(p.base->gameObject());
  const Vector3 at = p.limb->transform()->position();
  FrameLoop::RunFrames(20, 0.02f);
  EXPECT_EQ(constraints(), 1);
  EXPECT_NEAR((p.limb->transform()->position() - at).magnitude(), 0, 0.05f);
  Object::DestroyImmediate(p.limb->gameObject());
  EXPECT_EQ(constraints(), 0);
}

TEST_F(PhysicsTest, WorldJointAnchorsMoveAtRunTimeAndLinearDrivesReachTheirTarget) {
  Physics::SetGravity(Vector3::zero);
  GameObject* go = Ball("Bob", Vector3(0, 0, 0), 0.25f, 1);
  auto* rb = go->GetComponent<Rigidbody>();
  rb->SetDrag(0);
  auto* j = go->AddComponent<ConfigurableJoint>();  // to the world
  j->xMotion = ConfigurableJointMotion::Free;
  j->yMotion = j->zMotion = ConfigurableJointMotion::Locked;
  j->angularXMotion = j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Locked;
  j->xDrive = {200, 20, 1e6f};
  j->targetPosition = Vector3(1.5f, 0, 0);
  FrameLoop::RunFrames(150, 0.02f);
  EXPECT_NEAR(go->transform()->position().x, 1.5f, 0.02f);
  EXPECT_NEAR(go->transform()->position().y, 0, 1e-3f);
  // Moving the connected anchor (world space here) carries the target along.
  EXPECT_NEAR((j->connectedAnchor() - Vector3::zero).magnitude(), 0, 1e-5f);
  j->SetConnectedAnchor(Vector3(0, 2, 0));
  FrameLoop::RunFrames(100, 0.02f);
  EXPECT_NEAR(go->transform()->position().y, 2, 0.02f);
  EXPECT_NEAR(go->transform()->position().x, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, JoinedBodiesCollideOnlyWhenAsked) {
  Physics::SetGravity(Vector3::zero);
  for (bool collide : {false, true}) {
    FrameLoop::ResetWorld();
    GameObject* a = Box("A", Vector3(0, 0, 0), Vector3(1, 1, 1), 1);
    GameObject* b = Box("B", Vector3(0.6f, 0, 0), Vector3(1, 1, 1), 1);
    auto* j = b->AddComponent<ConfigurableJoint>();  // every motion free: only contacts can push
    j->SetConnectedBody(a->GetComponent<Rigidbody>());
    j->SetEnableCollision(collide);
    FrameLoop::RunFrames(30, 0.02f);
    const float gap = b->transform()->position().x - a->transform()->position().x;
    if (collide) {
      EXPECT_GT(gap, 0.95f);
    } else {
      EXPECT_NEAR(gap, 0.6f, 1e-3f);
    }
  }
}

TEST_F(PhysicsTest, TemplatesConfigureBodiesCollidersAndJoints) {
  Status root = Resources::SetRoot(FixturesDir() + "/physics");
  ASSERT_TRUE(root.ok) << root.message;
  GameObject* arm = Resources::Load<GameObject>("Templates/Arm");
  ASSERT_NE(arm, nullptr);
  GameObject* copy = Instantiate(arm, Vector3::zero, Quaternion::identity);
  Rigidbody* limb = copy->transform()->Find("Limb")->gameObject()->GetComponent<Rigidbody>();
  Rigidbody* shoulder = copy->transform()->Find("Shoulder")->gameObject()->GetComponent<Rigidbody>();
  auto* joint = limb->gameObject()->GetComponent<ConfigurableJoint>();
  ASSERT_TRUE(limb && shoulder && joint);
  EXPECT_EQ(joint->connectedBody(), shoulder);
  EXPECT_FLOAT_EQ(limb->mass(), 2);
  EXPECT_TRUE(shoulder->isKinematic());
  EXPECT_EQ(limb->constraints(), RigidbodyConstraints::FreezePositionZ);
  EXPECT_EQ(limb->interpolation(), RigidbodyInterpolation::Interpolate);
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionSpring, 4000);
  EXPECT_EQ(joint->rotationDriveMode, RotationDriveMode::Slerp);
  EXPECT_FLOAT_EQ(copy->transform()->Find("Limb")->gameObject()->GetComponent<CapsuleCollider>()->radius(), 0.15f);
  // The drive lifts the limb out sideways, as the joint tests do in code.
  FrameLoop::RunFrames(150, 0.02f);
  const Quaternion rel = Quaternion::Inverse(shoulder->transform()->rotation()) * limb->transform()->rotation();
  EXPECT_LT(Quaternion::Angle(rel, Quaternion::Euler(0, 0, 90)), 1.0f);
  Resources::UnloadAll();
  ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
}

namespace {
// Signed angle in degrees of the limb against the base about `axis`.
float TurnAbout(const Pair& p, Vector3 axis) {
  float angle;
  Vector3 about;
  Relative(p).ToAngleAxis(angle, about);
  return Vector3::Dot(about, axis) * angle;
}
}  // namespace

TEST_F(PhysicsTest, BreakTorqueBreaksATwistedJointOnceAndAStrongOneHolds) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float breakForce, breakTorque;
    bool breaks;
  } cases[] = {
      {inf, 30, true}, {inf, 1e6f, false}, {40, inf, false},  // a break force is no limit on torque
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.breakForce << " " << c.breakTorque);
    FrameLoop::ResetWorld();
    Pair p = Hinge();
    p.joint->angularXMotion = p.joint->angularYMotion = p.joint->angularZMotion = ConfigurableJointMotion::Locked;
    p.joint->breakForce = c.breakForce;
    p.joint->breakTorque = c.breakTorque;
    auto* listener = p.limb->gameObject()->AddComponent<BreakListener>();
    FrameLoop::RunFrames(10, 0.02f);
    EXPECT_TRUE(listener->breaks.empty());
    Ref<ConfigurableJoint> joint(p.joint);
    // A twist of about 90 N m over one step.
    p.limb->AddTorque(Vector3(0, 0, 20), ForceMode::VelocityChange);
    FrameLoop::RunFrame(0.02f);
    if (c.breaks) {
      EXPECT_FALSE(joint);
      // It gave way after 30 N m x 0.02 s; the rest of the twist turns the limb about the anchor,
      // which the linear locks still held in that step.
      const float iCentre = (0.3f * 0.3f + 1) / 12, iAnchor = iCentre + 0.25f;
      EXPECT_NEAR(p.limb->angularVelocity().z, (iCentre * 20 - 30 * 0.02f) / iAnchor, 0.1f);
      FrameLoop::RunFrames(20, 0.02f);
      ASSERT_EQ(listener->breaks.size(), 1u);
      EXPECT_EQ(listener->breaks[0], c.breakTorque);
    } else {
      FrameLoop::RunFrames(20, 0.02f);
      ASSERT_TRUE(joint);
      EXPECT_TRUE(listener->breaks.empty());
      EXPECT_LT(Quaternion::Angle(Relative(p), Quaternion::identity), 2.0f);
      EXPECT_NEAR(p.limb->transform()->position().y, -1, 0.02f);
    }
  }
}

TEST_F(PhysicsTest, BreakLimitsFollowTheStepLength) {
  // A 1 kg limb hangs (9.81 N on the joint) while the step changes; a yank after the change may pass
  // at most the break force times the new step before the joint gives.
  struct Case {
    float before, after;
    float breakForce;
    bool yank;
  } cases[] = {
      {0.008f, 0.02f, 14, false}, {0.02f, 0.008f, 14, false}, {0.008f, 0.02f, 200, true}, {0.02f, 0.008f, 200, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " " << c.after << " " << c.breakForce);
    FrameLoop::ResetWorld();
    Time::SetFixedDeltaTime(c.before);
    Pair p = Hinge();
    p.joint->breakForce = c.breakForce;
    auto* listener = p.limb->gameObject()->AddComponent<BreakListener>();
    Steps(static_cast<int>(0.5f / c.before));
    Time::SetFixedDeltaTime(c.after);
    Steps(static_cast<int>(0.5f / c.after));
    EXPECT_TRUE(listener->breaks.empty());
    EXPECT_NEAR(p.limb->transform()->position().y, -1, 0.01f);
    if (!c.yank) continue;
    p.limb->AddForce(Vector3(0, -10, 0), ForceMode::VelocityChange);
    const float v0 = p.limb->velocity().y;
    Steps(1);
    EXPECT_EQ(listener->breaks.size(), 1u);
    EXPECT_NEAR(p.limb->velocity().y, v0 + (c.breakForce - 9.81f) * c.after, 0.02f);
  }
}

TEST_F(PhysicsTest, DriveTargetsBeyondTheLimitsStopAtTheNearestLimit) {
  // A strong drive toward a target beyond a limit, with the limit as authored or narrowed to it at
  // run time: the limb rests at the limit, steady, under gravity.
  struct Case {
    bool angular;
    float target;    // degrees about the joint's x (the joint angle is its inverse), or metres along x
    float expected;  // where it rests
    bool narrowed;
  } cases[] = {{true, 60, -20, false},   {true, -60, 20, false},     {true, 50, -20, true},
               {true, -10, 10, false},   {false, 0.5f, 0.2f, false}, {false, -0.5f, -0.2f, false},
               {false, 0.5f, 0.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angular << " " << c.target << " " << c.narrowed);
    FrameLoop::ResetWorld();
    Pair p = Hinge();
    ConfigurableJoint* j = p.joint;
    const float wide = c.angular ? 80.0f : 1.0f, narrow = c.angular ? 20.0f : 0.2f;
    if (c.angular) {
      j->angularXMotion = ConfigurableJointMotion::Limited;
      j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Locked;
      j->lowAngularXLimit.limit = -(c.narrowed ? wide : narrow);
      j->highAngularXLimit.limit = c.narrowed ? wide : narrow;
      j->angularXDrive = {5000, 100, 1e6f};
      j->targetRotation = Quaternion::Euler(c.target, 0, 0);
    } else {
      j->xMotion = ConfigurableJointMotion::Limited;
      j->linearLimit.limit = c.narrowed ? wide : narrow;
      j->angularXMotion = j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Locked;
      j->xDrive = {5000, 100, 1e6f};
      j->targetPosition = Vector3(c.target, 0, 0);
    }
    auto where = [&] { return c.angular ? TurnAbout(p, Vector3::right) : p.limb->transform()->position().x; };
    FrameLoop::RunFrames(100, 0.02f);
    if (c.narrowed) {
      EXPECT_NEAR(where(), c.angular ? -c.target : c.target,
                  c.angular ? 1.0f : 0.01f);  // reached inside the wide limits
      if (c.angular) {
        j->lowAngularXLimit.limit = -narrow;
        j->highAngularXLimit.limit = narrow;
      } else {
        j->linearLimit.limit = narrow;
      }
      FrameLoop::RunFrames(100, 0.02f);
    }
    EXPECT_NEAR(where(), c.expected, c.angular ? 0.5f : 0.005f);
    EXPECT_LT(p.limb->velocity().magnitude(), 0.01f);
    EXPECT_LT(p.limb->angularVelocity().magnitude(), 0.01f);
  }
}

TEST_F(PhysicsTest, MotionsAndLimitsChangedAtRunTimeActInTheNextStep) {
  enum class Change { LockSwingingAxis, NarrowLimitBelowTheAngle, FreeTheLinearAxes };
  for (Change change : {Change::LockSwingingAxis, Change::NarrowLimitBelowTheAngle, Change::FreeTheLinearAxes}) {
    SCOPED_TRACE(static_cast<int>(change));
    FrameLoop::ResetWorld();
    Physics::SetGravity(change == Change::FreeTheLinearAxes ? Vector3(0, -9.81f, 0) : Vector3::zero);
    Pair p = Hinge();
    ConfigurableJoint* j = p.joint;
    j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Locked;
    j->angularXMotion =
        change == Change::NarrowLimitBelowTheAngle ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Free;
    j->lowAngularXLimit.limit = -80;
    j->highAngularXLimit.limit = 80;
    p.limb->SetAngularDrag(0);
    if (change != Change::FreeTheLinearAxes) {
      // Swinging about the anchor, half a metre above the centre of mass.
      p.limb->SetAngularVelocity(Vector3(3, 0, 0));
      p.limb->SetVelocity(Vector3::Cross(Vector3(3, 0, 0), Vector3(0, -0.5f, 0)));
    }
    Steps(10);  // about 34 degrees round
    switch (change) {
      case Change::LockSwingingAxis:
        j->angularXMotion = ConfigurableJointMotion::Locked;
        Steps(1);
        EXPECT_LT(p.limb->angularVelocity().x, 0.0f);  // the swing stopped; the lock pulls it back
        Steps(100);
        EXPECT_NEAR(TurnAbout(p, Vector3::right), 0, 0.5f);
        break;
      case Change::NarrowLimitBelowTheAngle:
        EXPECT_GT(TurnAbout(p, Vector3::right), 30);
        j->lowAngularXLimit.limit = -10;
        j->highAngularXLimit.limit = 10;
        Steps(1);
        EXPECT_LE(p.limb->angularVelocity().x, 0.0f);  // stopped, and pushed back toward the new limit
        Steps(100);
        EXPECT_LT(TurnAbout(p, Vector3::right), 10.5f);
        break;
      case Change::FreeTheLinearAxes:
        j->xMotion = j->yMotion = j->zMotion = ConfigurableJointMotion::Free;
        Steps(1);
        EXPECT_NEAR(p.limb->velocity().y, -9.81f * Time::fixedDeltaTime(), 1e-3f);
        break;
    }
  }
}
