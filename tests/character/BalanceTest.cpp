#include <nlohmann/json.hpp>

#include "character/FaceTarget.h"
#include "character/FollowAnimation.h"
#include "character/FollowAnimationFacing.h"
#include "character/HoldUpright.h"
#include "character/IncreaseJointDrive.h"
#include "character/LegCorrection.h"
#include "character/LockTorsoHeight.h"
#include "character/SetCenterOfMass.h"
#include "character/ShiftJointPivot.h"
#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SphereCollider.h"
#include "flow/PlayerManager.h"
#include "support/AuthoredFields.h"
#include "support/FighterTest.h"
#include "support/FollowAnimationAccess.h"

namespace {
class BalanceTest : public FighterTest {
 protected:
  static Rigidbody* Body(const char* name, Vector3 at, bool gravity = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>()->SetRadius(0.1f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(gravity);
    rb->SetAngularDrag(0);
    return rb;
  }
  // Authored fields, as a template would give them.
  static void Author(Object& o, const char* json) {
    const nlohmann::ordered_json fields = nlohmann::ordered_json::parse(json);
    JsonFieldReader reader(fields, nullptr, "test");
    reader.Read(o);
  }
};
}  // namespace

// Two opposite impulses on one line: an upright body neither turns nor moves.
TEST_F(BalanceTest, AnUprightCoupleNeitherTurnsNorPushes) {
  Rigidbody* rb = Body("Upright", Vector3(0, 2, 0));
  rb->gameObject()->AddComponent<HoldUpright>()->SetForce(500);
  Frames(10);
  EXPECT_LT(rb->velocity().magnitude(), 1e-5f);
  EXPECT_LT(rb->angularVelocity().magnitude(), 1e-5f);
  // Tipped over, the same couple turns it back up without moving it.
  rb->transform()->SetRotation(Quaternion::Euler(0, 0, 40));
  Frames(10);
  EXPECT_LT(rb->velocity().magnitude(), 1e-4f);
  EXPECT_GT(rb->angularVelocity().z, 0.1f);
}

// The spring holds the torso at the ground's height plus its standing height: it lifts below,
// presses down a little above, and lets go well above (in the air).
TEST_F(BalanceTest, StandingHeightPushesWithinItsBandOnly) {
  Floor();
  struct Case {
    float above;  // torso height over the wanted height
    int direction;
  } cases[] = {{-0.3f, +1}, {0.1f, -1}, {0.3f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.above);
    Rigidbody* rb = Body("Torso", Vector3(0, 1 + c.above, 0));
    auto* mh = rb->gameObject()->AddComponent<MaintainHeight>();
    mh->SetHeight(1);
    Frames(1);
    const float vy = rb->velocity().y;
    if (c.direction == 0) EXPECT_EQ(vy, 0);
    else EXPECT_EQ(vy > 0 ? 1 : -1, c.direction) << vy;
    EXPECT_NEAR(mh->GroundHeight(), 0, 1e-5f);
    Object::DestroyImmediate(rb->gameObject());
  }
}

TEST_F(BalanceTest, ATorsoLockFreezesItsHeightForItsTime) {
  Rigidbody* rb = Body("Torso", Vector3(0, 1, 0), true);
  rb->SetConstraints(RigidbodyConstraints::FreezeRotationX);
  auto* lock = rb->gameObject()->AddComponent<LockTorsoHeight>();
  // Releasing an unlocked torso leaves constraints set by others alone.
  lock->Release();
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotationX);
  lock->LockForTime(0.2f);
  EXPECT_TRUE(HasFlag(rb->constraints(), RigidbodyConstraints::FreezePositionY));
  Seconds(0.1f);
  EXPECT_TRUE(lock->IsLocked());
  Seconds(0.2f);
  EXPECT_FALSE(lock->IsLocked());
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionZ);
  // A lock of no time lasts until released.
  lock->LockForTime(0);
  Seconds(1);
  EXPECT_TRUE(lock->IsLocked());
  lock->Release();
  EXPECT_FALSE(lock->IsLocked());
}

TEST_F(BalanceTest, APivotSlidesToItsAlternateAnchorAndBack) {
  Rigidbody* parent = Body("Parent", Vector3(0, 1, 0));
  parent->SetIsKinematic(true);
  Rigidbody* child = Body("Child", Vector3(0, 0.5f, 0));
  auto* joint = child->gameObject()->AddComponent<ConfigurableJoint>();
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedBody(parent);
  joint->SetConnectedAnchor(Vector3(0, -0.5f, 0));
  auto* pivot = child->gameObject()->AddComponent<ShiftJointPivot>();
  Author(*pivot, R"({"_targetConnectedAnchor": [0, -0.5, 0.4], "_shiftSpeed": 1})");
  Frames(1);
  pivot->ShiftToAlternatePivot();
  Seconds(0.5f);
  EXPECT_NEAR(pivot->ShiftCounter(), 0.5f, 0.03f);
  EXPECT_NEAR(joint->connectedAnchor().z, 0.2f, 0.015f);
  // Switching halfway reverses from the present blend.
  pivot->ShiftToOriginalPivot();
  Seconds(0.25f);
  EXPECT_NEAR(pivot->ShiftCounter(), 0.25f, 0.03f);
  Seconds(1);
  EXPECT_EQ(pivot->ShiftCounter(), 0);
  EXPECT_NEAR(joint->connectedAnchor().z, 0, 1e-6f);
}

TEST_F(BalanceTest, AJointDriveClimbsToItsTargetAtItsSpeed) {
  Rigidbody* parent = Body("Parent", Vector3(0, 1, 0));
  Rigidbody* child = Body("Child", Vector3(0, 0.5f, 0));
  auto* joint = child->gameObject()->AddComponent<ConfigurableJoint>();
  joint->SetConnectedBody(parent);
  child->gameObject()->AddComponent<IncreaseJointDrive>();
  Frames(1);
  EXPECT_FLOAT_EQ(joint->yDrive.positionSpring, 1 + 0.02f * 50);
  // A long frame counts as at most 0.0334 s.
  FrameLoop::RunFrame(0.5f);
  EXPECT_NEAR(joint->yDrive.positionSpring, 2 + 0.0334f * 50, 1e-3f);
  Seconds(10);
  EXPECT_FLOAT_EQ(joint->yDrive.positionSpring, 300);
}

TEST_F(BalanceTest, ACentreOfMassIsSetOnceThenTheComponentRests) {
  Rigidbody* rb = Body("Body", Vector3(0, 1, 0));
  auto* set = rb->gameObject()->AddComponent<SetCenterOfMass>();
  Author(*set, R"({"_localCenterOfMass": [0, -0.3, 0]})");
  Frames(1);
  EXPECT_NEAR(rb->centerOfMass().y, -0.3f, 1e-6f);
  EXPECT_FALSE(set->enabled());
}

// The skeleton plays facing -x; a character facing +x mirrors its axes.
TEST_F(BalanceTest, TheFacingFollowsTheSkeletonMirroredToTheCharacter) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  FollowAnimationFacing* facing = body->GetFollowAnimationFacing();
  ASSERT_TRUE(facing && facing->AnimationTarget());
  Transform* bone = facing->AnimationTarget();
  // A bone turned part way into the depth and leaning.
  bone->SetRotation(Quaternion::Euler(0, 150, 10));
  const Vector3 f = bone->right(), u = bone->up();
  for (bool simple : {true, false}) {
    SCOPED_TRACE(simple);
    facing->SetSimpleFlip(simple);
    Vector3 mf, mu;
    facing->MirroredAxes(mf, mu);
    EXPECT_FLOAT_EQ(mf.x, -f.x);
    EXPECT_FLOAT_EQ(mf.z, simple ? f.z : -f.z);
    EXPECT_FLOAT_EQ(mu.x, -u.x);
    EXPECT_FLOAT_EQ(mu.y, u.y);
  }
  // Snapping turns the torso to face the mirrored axis.
  ASSERT_TRUE(body->SnapFacingDirection());
  const Vector3 faces = body->Torso()->transform()->right();
  EXPECT_NEAR(faces.x, -f.x, 1e-4f);
  // A bone looking straight along the depth axis has nothing to snap to.
  bone->SetRotation(Quaternion::Euler(0, -90, 0));
  EXPECT_FALSE(body->SnapFacingDirection());
}

TEST_F(BalanceTest, ReTargetingLegCorrectionKeepsTheFeetTargets) {
  Floor();
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  LegCorrection* legs = body->GetLegCorrection();
  ASSERT_TRUE(legs);
  EXPECT_FALSE(legs->enabled());
  body->SetLegCorrection(true, 0.3f);
  const Vector3 torso = body->Torso()->transform()->position();
  EXPECT_FLOAT_EQ(legs->TorsoTarget().x, 0.3f);
  EXPECT_FLOAT_EQ(legs->TorsoTarget().y, torso.y);
  const Vector3 left = legs->LeftLegTarget();
  // Already on: only the torso's x changes.
  body->SetLegCorrection(true, -0.2f);
  EXPECT_FLOAT_EQ(legs->TorsoTarget().x, -0.2f);
  EXPECT_EQ(legs->LeftLegTarget(), left);
  // The feet stand either side of the torso across the play plane.
  EXPECT_GT(left.z, torso.z);
  EXPECT_LT(legs->RightLegTarget().z, torso.z);
  body->SetLegCorrectionShift(0.1f);
  EXPECT_FLOAT_EQ(legs->LegStanceWidth(), 0.43f);
}

// The joint is driven to the bone's turn from its rest pose: target = inverse(bone) x rest.
TEST_F(BalanceTest, AJointFollowsItsBoneTurnFromRest) {
  CharacterPhysics* body = Fighter(Vector3::zero, "");
  ASSERT_TRUE(body);
  Transform* knee = body->transform()->Find("Torso/LeftThigh/LeftLeg");
  ASSERT_TRUE(knee);
  auto* follow = knee->GetComponent<FollowAnimation>();
  ASSERT_TRUE(follow);
  Transform* bone = FollowAnimationAccess::FollowJoint(follow);
  ASSERT_TRUE(bone);
  EXPECT_NE(bone, knee);
  EXPECT_EQ(bone->gameObject()->name(), "LeftLeg");
  const Quaternion rest = FollowAnimationAccess::OriginalRotation(follow);
  const Quaternion bent = Quaternion::Euler(0, 0, -40);
  bone->SetLocalRotation(bent);
  follow->FixedUpdate();
  const Quaternion expected = Quaternion::Inverse(bent) * rest;
  ConfigurableJoint* joint = FollowAnimationAccess::Joint(follow);
  ASSERT_TRUE(joint);
  EXPECT_LT(Quaternion::Angle(joint->targetRotation, expected), 0.01f);
}

// Facing a fixed direction or a target turns the body's facing axis toward it.
TEST_F(BalanceTest, FacingATargetTurnsTheFacingAxisToIt) {
  for (bool byDirection : {true, false}) {
    SCOPED_TRACE(byDirection);
    Rigidbody* rb = Body("Facer", Vector3(0, 1, 0));
    rb->SetAngularDrag(5);
    GameObject* mark = GameObject::Create("Mark");
    mark->transform()->SetPosition(Vector3(-3, 1, -3));
    auto* face = rb->gameObject()->AddComponent<FaceTarget>();
    ::Author(*face, "force", 20.0);
    ::Author(*face, "faceDirection", byDirection);
    ::Author(*face, "direction", Vector3(0, 0, -1));
    ::Author(*face, "target", mark->transform());
    ::Author(*face, "angularDrag", 2.0);
    Seconds(4);
    const Vector3 want = byDirection ? Vector3(0, 0, -1) : Vector3(-1, 0, -1).normalized();
    EXPECT_GT(Vector3::Dot(rb->transform()->right(), want), 0.95f);
    Object::DestroyImmediate(rb->gameObject());
    Object::DestroyImmediate(mark);
  }
}

// Facing the heroes turns the facing axis toward their centre; with no hero about it turns nowhere.
TEST_F(BalanceTest, FacingThePlayersTurnsTheFacingAxisToTheHeroes) {
  for (bool withHero : {true, false}) {
    SCOPED_TRACE(withHero);
    Engine::ResetForTests();
    Floor();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    GameObject::Create("Players")->AddComponent<PlayerManager>()->totalPlayers = 1;
    if (withHero) {
      GameObject* hero = Resources::Load<GameObject>("Templates/Characters/Hero");
      ASSERT_TRUE(hero);
      Instantiate(hero, Vector3(-3, 0, -3), Quaternion::identity);
    }
    Rigidbody* rb = Body("Facer", Vector3(0, 1.3f, 0));
    rb->SetAngularDrag(5);
    auto* face = rb->gameObject()->AddComponent<FaceTarget>();
    // The pull grows with the distance: four metres off, a fifth of the force turns it as firmly.
    ::Author(*face, "force", 5.0);
    ::Author(*face, "facePlayers", true);
    ::Author(*face, "angularDrag", 2.0);
    Seconds(3);
    if (withHero) {
      ASSERT_EQ(UnitManager::Instance()->AllHeroes().size(), 1u);
      EXPECT_GT(Vector3::Dot(rb->transform()->right(), Vector3(-1, 0, -1).normalized()), 0.9f);
    } else {
      EXPECT_GT(Vector3::Dot(rb->transform()->right(), Vector3::right), 0.999f);
    }
  }
}
