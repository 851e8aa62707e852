/*
 * Checks how a fighter's jointed body sorts its joints and colliders into regions, scales the
 * joint drives by strength, freezes, slips and keeps its height. Each test takes a body from
 * Fighter(), changes a setting through CharacterPhysics and reads the result from the joints,
 * colliders or rigidbodies themselves. Tests that change strength run at least one frame before
 * reading the drives. The CharacterJoint record keeps the authored drive, which is the base that
 * every expected drive is worked out from.
 */
#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "support/FighterTest.h"

namespace {
// Finds a joint's record by the name of the object it sits on, skipping records whose joint is
// gone. The result is null when no name matches, as for the torso, which has no joint.
const CharacterJoint* Record(const CharacterPhysics* body, const std::string& name) {
  for (const CharacterJoint& j : body->CharacterJoints())
    if (j.joint && j.joint->gameObject()->name() == name) return &j;
  return nullptr;
}
Transform* Find(CharacterPhysics* body, const std::string& path) { return body->transform()->Find(path); }
}  // namespace

TEST_F(FighterTest, CataloguesEveryJointWithItsRegionFromItsName) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  // Every body but the torso is jointed; the torso is the root of the joint tree.
  EXPECT_EQ(body->CharacterJoints().size(), 14u);
  struct Case {
    const char* name;
    bool arm, leg, left, right, spine, head;
  } cases[] = {
      {"LeftShoulder", true, false, true, false, false, false}, {"RightArm", true, false, false, true, false, false},
      {"RightThigh", false, true, false, true, false, false},   {"LeftFoot", false, true, true, false, false, false},
      {"Spine2", false, false, false, false, true, false},      {"Head", false, false, false, false, false, true},
      {"Neck", false, false, false, false, false, false},
  };
  // Neck has a record but no region, so all its flags are false. That is why the rescale test uses
  // it to show a joint that only the overall and extra strength reach.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CharacterJoint* j = Record(body, c.name);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->isArm, c.arm);
    EXPECT_EQ(j->isLeg, c.leg);
    EXPECT_EQ(j->isLeft, c.left);
    EXPECT_EQ(j->isRight, c.right);
    EXPECT_EQ(j->isSpine, c.spine);
    EXPECT_EQ(j->isHead, c.head);
  }
  // Linking: the joint nearer the root, and the last joint hanging from it.
  EXPECT_EQ(Record(body, "LeftArm")->previousJoint.get(), Record(body, "LeftShoulder")->joint.get());
  // Both the neck and RightShoulder hang from Spine2, but nextJoint holds a single joint, so the
  // one linked last stays.
  EXPECT_EQ(Record(body, "Spine2")->nextJoint.get(), Record(body, "RightShoulder")->joint.get());
  // Spine1 hangs from the torso, and with no joint there it has nothing to link back to.
  EXPECT_FALSE(Record(body, "Spine1")->previousJoint);
}

TEST_F(FighterTest, SortsCollidersByRegionOncePerJointAbove) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  // A shoulder lists its own capsule, the forearm's and the hand's; the forearm its own two.
  EXPECT_EQ(body->LeftArmColliders().size(), 5u);
  // A collider is listed once for each joint at or above it, so the sizes exceed the number of
  // colliders: three per arm make 3 + 2 = 5 entries, three per leg make 3 + 2 + 1 = 6. Removing
  // the repeats would change these counts but not which colliders a switch reaches.
  EXPECT_EQ(body->RightArmColliders().size(), 5u);
  EXPECT_EQ(body->ArmColliders().size(), 10u);
  // Thigh (3), shin (2) and foot (1) on each side.
  EXPECT_EQ(body->LegColliders().size(), 12u);
  for (const Ref<Collider>& c : body->LeftArmColliders())
    EXPECT_NE(c->gameObject()->name().find("Left"), std::string::npos);

  body->SetLeftArmColliders(false);
  for (const Ref<Collider>& c : body->LeftArmColliders()) EXPECT_FALSE(c->enabled());
  for (const Ref<Collider>& c : body->RightArmColliders()) EXPECT_TRUE(c->enabled());
  for (const Ref<Collider>& c : body->LegColliders()) EXPECT_TRUE(c->enabled());
  // This also has to bring back the left arm, which was switched off above.
  body->SetJointColliders(true);
  for (const Ref<Collider>& c : body->AllJointColliders()) EXPECT_TRUE(c->enabled());
}

// Each region's multiplier reaches its own joints only; the drunk one reaches head, arms and spine.
TEST_F(FighterTest, TheDriveRescaleMultipliesTheAuthoredDriveByRegion) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  struct Case {
    const char* what;
    // Extra is counted on top of the normal strength, so 0 changes nothing and 1 doubles the
    // drive. Region factors multiply with the drunk one: in "head with drunk" the head gets 2 x
    // 0.5 = 1, the shoulder and spine get 0.5, and the thigh and neck stay at 1.
    float overall, extra, arms, legs, spine, head, drunk;
    // Expected factor for a shoulder, a thigh, a spine, the head and the neck (no region).
    float shoulder, thigh, spine1, headJoint, neck;
  } cases[] = {
      {"all at one", 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {"overall half", 0.5f, 0, 1, 1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
      {"extra doubles", 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2},
      {"arms", 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1},
      {"legs", 1, 0, 1, 0.25f, 1, 1, 1, 1, 0.25f, 1, 1, 1},
      {"spine", 1, 0, 1, 1, 3, 1, 1, 1, 1, 3, 1, 1},
      {"head with drunk", 1, 0, 1, 1, 1, 2, 0.5f, 0.5f, 1, 0.5f, 1, 1},
      {"drunk spares the legs", 1, 0, 1, 1, 1, 1, 0.2f, 0.2f, 1, 0.2f, 0.2f, 1},
  };
  const char* names[] = {"LeftShoulder", "RightThigh", "Spine1", "Head", "Neck"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One body serves all the cases, so every multiplier is set each time; one left out would keep
    // its value from the case before.
    body->SetStrength(c.overall);
    body->SetExtraStrength(c.extra);
    body->SetArmsJointForces(c.arms);
    body->SetLegJointForces(c.legs);
    body->SetSpineJointForces(c.spine);
    body->SetHeadJointForces(c.head);
    body->SetDrunkStrength(c.drunk);
    Frames(1);
    const float expected[] = {c.shoulder, c.thigh, c.spine1, c.headJoint, c.neck};
    for (int i = 0; i < 5; i++) {
      SCOPED_TRACE(names[i]);
      const CharacterJoint* j = Record(body, names[i]);
      ASSERT_TRUE(j);
      const float m = expected[i];
      EXPECT_FLOAT_EQ(body->StrengthFor(*j), m);
      // The expected value starts from the recorded drive and not from the joint's present one, so
      // rescales must not pile up: "extra doubles" follows "overall half" and still has to give 2,
      // not 1.
      EXPECT_FLOAT_EQ(j->joint->angularXDrive.positionSpring, j->drive.positionSpring * m);
      EXPECT_FLOAT_EQ(j->joint->angularXDrive.positionDamper, j->drive.positionDamper * m);
      EXPECT_FLOAT_EQ(j->joint->angularXDrive.maximumForce, j->drive.maximumForce * m);
      EXPECT_FLOAT_EQ(j->joint->angularYZDrive.positionSpring, j->drive.positionSpring * m);
    }
  }
}

TEST_F(FighterTest, AHeadReductionLastsThroughEveryRescale) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  const CharacterJoint* head = Record(body, "Head");
  ASSERT_TRUE(head);
  // A copy, because the joint's own drive is overwritten by the rescale.
  const JointDrive authored = head->joint->angularXDrive;
  body->ReduceHeadJointForcesPermanently(0.5f);
  body->SetHeadJointForces(2);
  Frames(1);
  // The reduction touches the spring alone: 0.5 x 2 = 1 returns it to the authored value, while
  // damper and maximum force take only the head factor and double.
  EXPECT_FLOAT_EQ(head->joint->angularXDrive.positionSpring, authored.positionSpring);
  EXPECT_FLOAT_EQ(head->joint->angularXDrive.positionDamper, authored.positionDamper * 2);
  EXPECT_FLOAT_EQ(head->joint->angularXDrive.maximumForce, authored.maximumForce * 2);
}

TEST_F(FighterTest, AJointTaggedIgnoreKeepsItsAuthoredDrive) {
  GameObject* original = Resources::Load<GameObject>(kHumanoidTemplate);
  ASSERT_TRUE(original);
  // A copy of the template with the neck tagged before the body is catalogued.
  GameObject* holder = GameObject::Create("Holder");
  // Under an inactive holder the copy does not wake, which leaves time to tag the neck before the
  // joints are catalogued.
  holder->SetActive(false);
  GameObject* root = Instantiate(original, holder->transform());
  Transform* neck = root->transform()->Find("Torso/Spine1/Spine2/Neck");
  ASSERT_TRUE(neck);
  neck->gameObject()->SetTag("Ignore");
  root->transform()->SetParent(nullptr);
  holder->SetActive(true);
  // The copy has left the holder by now, so activating the holder does not reach it and its own
  // flag must be on.
  root->SetActive(true);
  auto* body = root->GetComponent<CharacterPhysics>();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->CharacterJoints().size(), 13u);
  auto* joint = neck->GetComponent<ConfigurableJoint>();
  const float authored = joint->angularXDrive.positionSpring;
  // The neck is the one joint missing from the usual 14. Strength 0 would take the spring of a
  // catalogued joint to 0, so an unchanged spring shows that the rescale passes it by.
  body->SetStrength(0);
  Frames(1);
  EXPECT_FLOAT_EQ(joint->angularXDrive.positionSpring, authored);
}

// Strength 0 leaves limbs limp; a region at 0 leaves only that region limp.
TEST_F(FighterTest, MultipliersAtZeroLeaveTheirLimbsLimp) {
  struct Case {
    const char* what;
    float overall, arms, legs;
    bool fistsDrop, falls;
  } cases[] = {
      {"all at one", 1, 1, 1, false, false},
      {"arms at zero", 1, 0, 1, true, false},
      {"legs at zero", 1, 1, 0, false, true},
      {"everything at zero", 0, 1, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an emptied engine, so the floor and the fighter are built again and no
    // earlier body lies in the way.
    Engine::ResetForTests();
    Floor();
    CharacterPhysics* body = Fighter();
    ASSERT_TRUE(body);
    // The fighter settles at full strength first, so that what follows comes from the multipliers
    // and not from the landing.
    Seconds(1);
    body->SetStrength(c.overall);
    body->SetArmsJointForces(c.arms);
    body->SetLegJointForces(c.legs);
    // Limp or not, nothing flies off.
    float highest = 0;
    // Three seconds, stepped one frame at a time so that a body thrown up and fallen back is still
    // caught by the peak height.
    for (int i = 0; i < static_cast<int>(3 / _step); i++) {
      Frames(1);
      for (const Ref<Rigidbody>& rb : body->Rigidbodies()) highest = std::max(highest, rb->position().y);
    }
    EXPECT_LT(highest, 2.0f);
    Transform* fist = Find(body, "Torso/Spine1/Spine2/RightShoulder/RightArm/RightFistEnd");
    Transform* shoulder = Find(body, "Torso/Spine1/Spine2/RightShoulder");
    ASSERT_TRUE(fist && shoulder);
    // The guard holds the fists up near the chest; limp arms hang them below the waist.
    const float hang = shoulder->position().y - fist->position().y;
    // A fallen body lies on its arms, so the hang tells only while it stands.
    if (!c.falls) {
      EXPECT_EQ(hang > 0.45f, c.fistsDrop) << "fist " << hang << " below the shoulder";
    }
    // CharacterStandTest expects a standing torso to stay between 0.93 and 1.02, so below 0.7 it
    // is down. The comparison works both ways: a fighter that should stand fails here if it sinks.
    EXPECT_EQ(body->Torso()->position().y < 0.7f, c.falls) << "torso at " << body->Torso()->position().y;
  }
}

TEST_F(FighterTest, FreezingMakesTheFreeBodiesKinematicAndBack) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  body->FreezeBodies();
  EXPECT_TRUE(body->IsFrozen());
  for (const Ref<Rigidbody>& rb : body->Rigidbodies()) EXPECT_TRUE(rb->isKinematic());
  // UnfreezeJoints is the counterpart of FreezeBodies: it ends the frozen state and hands the
  // bodies back to the simulation.
  body->UnfreezeJoints();
  EXPECT_FALSE(body->IsFrozen());
  for (const Ref<Rigidbody>& rb : body->Rigidbodies()) EXPECT_FALSE(rb->isKinematic());
}

TEST_F(FighterTest, TheFeetSlipForTheirTimeThenGripAgain) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  PhysicMaterial* regular = body->RegularFrictionMaterial();
  // The template's slippery surface, copied with the body.
  EXPECT_FLOAT_EQ(body->LowFrictionMaterial()->dynamicFriction, 0.05f);
  body->SetFeetToLowFriction(0.5f);
  for (const Ref<Collider>& c : body->LegColliders()) EXPECT_EQ(c->sharedMaterial(), body->LowFrictionMaterial());
  // 0.4 s lies inside the 0.5 s asked for, and the further 0.2 s makes 0.6 s, so the change back
  // is caught from both sides.
  Seconds(0.4f);
  for (const Ref<Collider>& c : body->LegColliders()) EXPECT_EQ(c->sharedMaterial(), body->LowFrictionMaterial());
  Seconds(0.2f);
  for (const Ref<Collider>& c : body->LegColliders()) EXPECT_EQ(c->sharedMaterial(), regular);
  // No time at all: the feet grip again on the next frame.
  body->SetFeetToLowFriction(0);
  Frames(1);
  for (const Ref<Collider>& c : body->LegColliders()) EXPECT_EQ(c->sharedMaterial(), regular);
}

TEST_F(FighterTest, TheSkeletonPlaysOutOfSight) {
  CharacterPhysics* body = Fighter(Vector3(3, 0, 0));
  ASSERT_TRUE(body);
  const Vector3 rig = body->GetAnimator()->transform()->position();
  EXPECT_FLOAT_EQ(rig.x, 3);
  EXPECT_FLOAT_EQ(rig.y, -10);
  EXPECT_FLOAT_EQ(rig.z, -100);
}

TEST_F(FighterTest, StandingHeightIsTheBasePlusExtraPlusOffset) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  // Read before any change. The extra height is a fraction of this base and the offset a plain
  // distance, so a base of 1 would give 1 + 0.5 - 0.2 = 1.3 below.
  const float base = body->MaintainHeightHeight();
  body->SetMaintainHeightOffset(-0.2f);
  EXPECT_FLOAT_EQ(body->GetMaintainHeight()->Height(), base - 0.2f);
  // Half as high again, keeping the offset.
  body->SetExtraMaintainHeightHeight(0.5f);
  EXPECT_FLOAT_EQ(body->GetMaintainHeight()->Height(), base + base * 0.5f - 0.2f);
  body->SetMaintainHeightComponents(false);
  EXPECT_FALSE(body->GetMaintainHeight()->enabled());
}
