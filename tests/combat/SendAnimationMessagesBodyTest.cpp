// Whole-body events on real fighters: the torso locks, spins, lifts and lunges, with and without
// their data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/LockTorsoHeight.h"
#include "character/SlowAngularVelocityForTime.h"
#include "combat/AnimationMessageData.h"
#include "engine/base/Debug.h"
#include "support/DebugLogOn.h"
#include "support/RigEventTest.h"

namespace {
// Gives a test one fighter, its message rig and its torso. The tests call the rig's events
// directly and read back the constraints, velocities and force components they leave, mostly
// without running a frame, so the values are those set by the call itself.
class SendAnimationMessagesBodyTest : public RigEventTest {
 protected:
  // An enemy (its torso starts with only the plane lock), a couple of frames in.
  CharacterMovement* Enemy(int facing = 1) {
    CharacterMovement* c = Fighter("Enemy");
    if (!c) return nullptr;
    // Facing decides the sign of x in the expectations below: with -1, an authored x of 30 becomes
    // -30, while y is kept.
    c->ForceFacingDirection(facing);
    rig = Rig(c);
    torso = c->Torso();
    // A fighter without a rig also yields null, so one assert on the result covers the rig pointer
    // as well.
    return rig ? c : nullptr;
  }
  // The raw bits let a test compare the whole set at once, so a leftover or missing lock shows up
  // too.
  static uint32_t Constraints(Rigidbody* rb) { return static_cast<uint32_t>(rb->constraints()); }

  // Both pointers are filled by Enemy() and belong to that fighter; after a Reset, call Enemy()
  // again before using them.
  SendAnimationMessages* rig = nullptr;
  Rigidbody* torso = nullptr;
};
}  // namespace

TEST_F(SendAnimationMessagesBodyTest, TheTorsoLocksReplaceTheWholeSet) {
  ASSERT_TRUE(Enemy());
  rig->LockRotation(0.5f);
  EXPECT_EQ(Constraints(torso), 88u);
  // 88 is 64+16+8 and 104 is 64+32+8. Had the second lock been added to the first, the result
  // would be 120.
  rig->LockRotationYZ(0.0f);
  EXPECT_EQ(Constraints(torso), 104u);
  rig->LockPositionZ(0.0f);
  EXPECT_EQ(Constraints(torso), 8u);
}

TEST_F(SendAnimationMessagesBodyTest, MissingDataStopsWhereTheDataIsFirstNeeded) {
  CharacterMovement* enemy = Enemy();
  ASSERT_TRUE(enemy);
  // The enemy starts with the plane lock, so the set is cleared first; the 8 read below can then
  // only come from the call.
  torso->SetConstraints(RigidbodyConstraints::None);
  LogCapture log;
  // The plane is locked before the data is needed, so a null still leaves the lock behind, then
  // logs the error and adds no push.
  rig->JumpForward(nullptr);
  EXPECT_EQ(Constraints(torso), 8u);
  EXPECT_EQ(log.Count(LogLevel::Error, "No data for move "), 1);
  EXPECT_TRUE(On<AddForceForTime>(torso).empty());

  torso->SetConstraints(RigidbodyConstraints::None);
  // Unlike the jump, this one logs the error and carries on with fixed values: torque -10 about X
  // for 0.2 seconds. It leaves the constraints alone.
  rig->SpinBackwards(nullptr);
  EXPECT_EQ(Constraints(torso), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error, "Spin backwards "), 1);
  std::vector<AddTorqueForTime*> spins = On<AddTorqueForTime>(torso);
  ASSERT_EQ(spins.size(), 1u);
  EXPECT_EQ(spins[0]->Axis(), AddTorqueForTime::kAxisX);
  EXPECT_FLOAT_EQ(spins[0]->Torque(), -10.0f);
  EXPECT_FLOAT_EQ(spins[0]->Time(), 0.2f);

  rig->LiftUpAndSpin(nullptr);
  EXPECT_EQ(Constraints(torso), 8u);
  EXPECT_EQ(log.Count(LogLevel::Error, "Missing messagedata "), 1);
  rig->LiftUp(nullptr);
  rig->LockTorsoHeight(nullptr);
  // The count covers both calls above, LiftUp and LockTorsoHeight.
  EXPECT_EQ(log.Count(LogLevel::Error, "No message data "), 2);
  EXPECT_FALSE(enemy->GetLockTorsoHeight()->IsLocked());
  EXPECT_TRUE(On<AddForceForTime>(torso).empty());
}

TEST_F(SendAnimationMessagesBodyTest, LiftAndSpinAddsTheCoupleOnlyForItsSpecialForm) {
  struct Case {
    const char* name;
    bool stampKick;
    bool special;
    size_t torsoPushes, torsoSpins, headPushes;
  };
  // The special form adds a second torso push and one on the head. The stamp kick has these too,
  // but neither spins the torso nor locks the plane.
  for (const Case& k : {Case{"plain", false, false, 1, 1, 0}, Case{"special", false, true, 2, 1, 1},
                        Case{"stamp kick", true, true, 2, 0, 1}}) {
    SCOPED_TRACE(k.name);
    Reset(0.008f);
    CharacterMovement* enemy = Enemy(-1);
    ASSERT_TRUE(enemy);
    torso->SetConstraints(RigidbodyConstraints::None);
    AnimationMessageData data;
    data.force = Vector3(30, 20, 0);
    data.instantForce = Vector3(1, 2, 0);
    data.speed = 40;
    data.time = 0.3f;
    data.specialEffect = k.special;
    const Vector3 before = enemy->Head()->velocity();
    if (k.stampKick) rig->LiftUpAndSpinStampKick(&data);
    else rig->LiftUpAndSpin(&data);

    EXPECT_EQ(Constraints(torso), k.stampKick ? 0u : 8u);
    // The instant force arrives as a velocity change, already there before a frame runs: (1, 2, 0)
    // facing -1 gives (-1, 2, 0).
    ExpectVector(enemy->Head()->velocity() - before, Vector3(-1, 2, 0));
    std::vector<AddForceForTime*> pushes = On<AddForceForTime>(torso);
    ASSERT_EQ(pushes.size(), k.torsoPushes);
    ExpectVector(pushes[0]->Force(), Vector3(-30, 20, 0));
    ExpectVector(VectorField(*pushes[0], "localOffset"), Vector3(0, 1, 0));
    EXPECT_EQ(On<AddTorqueForTime>(torso).size(), k.torsoSpins);
    ASSERT_EQ(On<AddForceForTime>(enemy->Head()).size(), k.headPushes);
    if (k.special) {
      ExpectVector(On<AddForceForTime>(enemy->Head())[0]->Force(), Vector3(-30, 20, 0));
      // The second push mirrors only x and acts at the opposite offset: -30 and 30 cancel sideways
      // but turn the torso, while the two lifts of 20 add up.
      ExpectVector(pushes[1]->Force(), Vector3(30, 20, 0));
      ExpectVector(VectorField(*pushes[1], "localOffset"), Vector3(0, -1, 0));
    }
  }
}

TEST_F(SendAnimationMessagesBodyTest, AHeadLungeSpreadsItsForceOverItsTime) {
  CharacterMovement* enemy = Enemy(-1);
  ASSERT_TRUE(enemy);
  AnimationMessageData data;
  data.force = Vector3(4, 2, 0);
  data.time = 0.5f;
  rig->PushHeadForward(&data);
  std::vector<AddForceForTime*> pushes = On<AddForceForTime>(enemy->Head());
  ASSERT_EQ(pushes.size(), 1u);
  // The force is divided by the time and x follows the facing: 4 / 0.5 gives -8, and 2 / 0.5 gives
  // 4.
  ExpectVector(pushes[0]->Force(), Vector3(-8, 4, 0));
  EXPECT_FLOAT_EQ(pushes[0]->Time(), 0.5f);

  // Authored without a time, the same change comes in one step instead of an endless push.
  Reset(0.008f);
  enemy = Enemy(1);
  ASSERT_TRUE(enemy);
  data.time = 0.0f;
  const Vector3 before = enemy->Head()->velocity();
  rig->PushHeadForward(&data);
  Frames(1);
  const Vector3 after = enemy->Head()->velocity();
  // Dividing by a time of zero would give an infinite force, which would show here.
  EXPECT_TRUE(IsFinite(after));
  // The authored change is 4; the wide bounds leave room for what the frame's physics does to the
  // head.
  EXPECT_GT(after.x - before.x, 1.0f);
  EXPECT_LT(after.x - before.x, 8.0f);
}

TEST_F(SendAnimationMessagesBodyTest, ASpineLungeIsLostOnAPartStillBeingPushed) {
  CharacterMovement* enemy = Enemy(-1);
  ASSERT_TRUE(enemy);
  // This push is still running when the lunge comes, so Spine1 keeps it and gets no second one,
  // while the torso and Spine2 are pushed as usual.
  AddForceForTime* earlier = AddForceForTime::AddForce(enemy->Spine1()->gameObject(), Vector3(1, 0, 0), 1.0f, true);
  rig->PushSpineForward(2.0f);
  ASSERT_EQ(On<AddForceForTime>(torso).size(), 1u);
  // The strength is multiplied per part: 2 times 3 on the torso and 2 times 8 on Spine2, both
  // negative because the enemy faces -1.
  EXPECT_FLOAT_EQ(On<AddForceForTime>(torso)[0]->Force().x, -6.0f);
  ASSERT_EQ(On<AddForceForTime>(enemy->Spine1()).size(), 1u);
  EXPECT_EQ(On<AddForceForTime>(enemy->Spine1())[0], earlier);
  ASSERT_EQ(On<AddForceForTime>(enemy->Spine2()).size(), 1u);
  EXPECT_FLOAT_EQ(On<AddForceForTime>(enemy->Spine2())[0]->Force().x, -16.0f);
}

TEST_F(SendAnimationMessagesBodyTest, TheHeightLockFreezesTheListedAxesForTheDataTime) {
  CharacterMovement* enemy = Enemy();
  ASSERT_TRUE(enemy);
  torso->SetConstraints(RigidbodyConstraints::None);
  AnimationMessageData data;
  data.time = 0.25f;
  data.snapAxises = {SnapAxis::Y, SnapAxis::Z};
  rig->LockTorsoHeight(&data);
  LockTorsoHeight* lock = enemy->GetLockTorsoHeight();
  EXPECT_TRUE(lock->IsLocked());
  EXPECT_FLOAT_EQ(lock->LockedTime(), 0.25f);
  // Y contributes 4 and Z contributes 8; X is not listed and stays free.
  EXPECT_EQ(Constraints(torso), 4u + 8u);
  rig->LockTorsoHeight1(&data);
  EXPECT_FLOAT_EQ(lock->LockedTime(), 0.25f);
}

TEST_F(SendAnimationMessagesBodyTest, SpinDampingScalesWithTheDataMultiplier) {
  CharacterMovement* enemy = Enemy();
  ASSERT_TRUE(enemy);
  AnimationMessageData data;
  data.time = 0.4f;
  data.multiplier = 0.5f;
  rig->SlowAngularSpeedForTime(&data);
  struct Want {
    Rigidbody* part;
    float rate;
  };
  // The rate differs by part and includes the multiplier of 0.5, but the time does not: 0.4 stays
  // 0.4 on all three.
  for (const Want& w : {Want{torso, 30}, Want{enemy->Spine1(), 16}, Want{enemy->Spine2(), 11}}) {
    std::vector<SlowAngularVelocityForTime*> slows = On<SlowAngularVelocityForTime>(w.part);
    ASSERT_EQ(slows.size(), 1u);
    EXPECT_FLOAT_EQ(FloatField(*slows[0], "_slowM"), w.rate);
    EXPECT_FLOAT_EQ(slows[0]->TimeLeft(), 0.4f);
  }
}

TEST_F(SendAnimationMessagesBodyTest, AJumpForwardLocksThePlaneAndKicksEveryBody) {
  CharacterMovement* enemy = Enemy(-1);
  ASSERT_TRUE(enemy);
  torso->SetConstraints(RigidbodyConstraints::None);
  AnimationMessageData data;
  data.instantForce = Vector3(2, 3, 0);
  data.force = Vector3(50, 10, 0);
  data.time = 0.2f;
  const Vector3 head = enemy->Head()->velocity(), shin = enemy->LeftLeg()->velocity();
  // Set up before the jump, because the debug line it logs is counted below.
  DebugLogOn debugLines;
  LogCapture log;
  rig->JumpForward(&data);
  EXPECT_EQ(Constraints(torso), 8u);
  // The log shows the data as authored, with x at 2; the bodies get it turned to the facing, with
  // x at -2.
  EXPECT_EQ(log.Count(LogLevel::Debug, "data.instantForce (2.00, 3.00, 0.00)"), 1);
  ExpectVector(enemy->Head()->velocity() - head, Vector3(-2, 3, 0));
  ExpectVector(enemy->LeftLeg()->velocity() - shin, Vector3(-2, 3, 0));
  std::vector<AddForceForTime*> pushes = On<AddForceForTime>(torso);
  ASSERT_EQ(pushes.size(), 1u);
  // Here the force is not divided by the time, unlike the head lunge: 50 over 0.2 seconds stays
  // 50.
  ExpectVector(pushes[0]->Force(), Vector3(-50, 10, 0));
  EXPECT_FLOAT_EQ(pushes[0]->Time(), 0.2f);
}
