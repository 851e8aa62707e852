#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class FighterMotionTest : public DriverTest {};
}  // namespace

// Left alone, a hero keeps standing for a minute at the game's step and at the engine's default:
// the torso stays in a band around its standing height, nothing turns NaN, nothing drifts.
TEST_F(FighterMotionTest, AHeroWithNoInputStandsForAMinute) {
  for (float step : {0.008f, 0.02f}) {
    Reset(step);
    CharacterMovement* hero = Spawn("Hero");
    ASSERT_TRUE(hero);
    Frames(FramesFor(1.5f));  // settle
    const Vector3 start = TorsoPosition(hero);
    float lowest = start.y, highest = start.y, leastUp = 1.0f;
    bool finite = true;
    for (int f = 0; f < FramesFor(60.0f); f++) {
      Frames(1);
      const Vector3 p = TorsoPosition(hero);
      finite = finite && IsFinite(p);
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
      leastUp = std::min(leastUp, TorsoUp(hero));
    }
    const Vector3 end = TorsoPosition(hero);
    EXPECT_TRUE(finite) << "step " << step;
    EXPECT_GT(start.y, 0.6f) << "step " << step;
    EXPECT_LT(highest - lowest, 0.12f) << "step " << step;
    EXPECT_GT(leastUp, 0.85f) << "step " << step;
    EXPECT_LT(std::fabs(end.x - start.x), 0.25f) << "step " << step;
    EXPECT_EQ(StateName(hero), "Idle") << "step " << step;
  }
}

// Holding right runs at about the run speed and stays upright; letting go stops and idles.
TEST_F(FighterMotionTest, HoldingRightRunsAtRunSpeedAndReleasingIdles) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  const float standing = TorsoPosition(hero).y;
  Key(KeyCode::D, true);
  Frames(FramesFor(0.5f));  // get going
  EXPECT_EQ(StateName(hero), "Run");
  const float x0 = TorsoPosition(hero).x;
  float leastUp = 1.0f, lowest = standing;
  for (int f = 0; f < FramesFor(1.5f); f++) {
    Frames(1);
    leastUp = std::min(leastUp, TorsoUp(hero));
    lowest = std::min(lowest, TorsoPosition(hero).y);
  }
  const float speed = (TorsoPosition(hero).x - x0) / 1.5f;
  EXPECT_NEAR(speed, hero->RunSpeed(), 0.2f * hero->RunSpeed());
  EXPECT_GT(leastUp, 0.8f);
  EXPECT_GT(lowest, standing - 0.25f);
  EXPECT_EQ(hero->FacingDirection(), 1);
  Key(KeyCode::D, false);
  Frames(FramesFor(1.0f));
  EXPECT_EQ(StateName(hero), "Idle");
  EXPECT_LT(std::fabs(hero->Torso()->velocity().x), 0.5f);
  EXPECT_GT(TorsoUp(hero), 0.85f);
}

// A jump (the key held a moment, as a player taps it) takes off, rises clear of the ground and comes
// down standing in the idle state.
TEST_F(FighterMotionTest, AJumpRisesAndLandsStanding) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  const float standing = TorsoPosition(hero).y;
  Key(KeyCode::W, true);
  Frames(1);
  EXPECT_EQ(StateName(hero), "JumpUp");
  Frames(FramesFor(0.15f));
  Key(KeyCode::W, false);
  float highest = standing;
  bool landed = false;
  for (int f = 0; f < FramesFor(3.0f); f++) {
    Frames(1);
    highest = std::max(highest, TorsoPosition(hero).y);
    landed = landed || StateName(hero) == "Land";
  }
  EXPECT_GT(highest - standing, 0.4f);
  EXPECT_TRUE(landed);
  EXPECT_EQ(StateName(hero), "Idle");
  EXPECT_NEAR(TorsoPosition(hero).y, standing, 0.1f);
  EXPECT_GT(TorsoUp(hero), 0.85f);
}

// A jump press in the air does nothing: no second take-off.
TEST_F(FighterMotionTest, AJumpPressInTheAirIsIgnored) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  Key(KeyCode::W, true);
  Frames(FramesFor(0.15f));
  Key(KeyCode::W, false);
  Frames(FramesFor(0.25f));
  ASSERT_GT(TorsoPosition(hero).y, 1.5f);
  const float before = DriverAccess::LastJumpTime(hero);
  Key(KeyCode::W, true);
  Frames(1);
  EXPECT_EQ(DriverAccess::LastJumpTime(hero), before);
}

// Taking off ends a kick's timed push and turn on the lower legs, so they do not fight the jump.
TEST_F(FighterMotionTest, ATakeOffEndsTheTimedForcesOnTheLowerLegs) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  GameObject* leg = hero->LeftLeg()->gameObject();
  AddForceForTime::AddForce(leg, Vector3(0, 0, 1), Vector3::zero, 5.0f, false);
  AddTorqueForTime::AddTorque(hero->RightLeg()->gameObject(), AddTorqueForTime::kAxisZ, 1.0f, 5.0f, 0.0f);
  Key(KeyCode::W, true);
  Frames(1);
  EXPECT_EQ(StateName(hero), "JumpUp");
  EXPECT_EQ(leg->GetComponent<AddForceForTime>(), nullptr);
  EXPECT_EQ(hero->RightLeg()->GetComponent<AddTorqueForTime>(), nullptr);
}
