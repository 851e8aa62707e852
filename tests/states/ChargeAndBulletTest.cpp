#include <gtest/gtest.h>

#include "character/AssignCharacterLayers.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "states/ChargeForwardMovementMovementState.h"
#include "states/HumanBulletMovementState.h"
#include "support/HeroStateTest.h"

namespace {
class ChargeAndBulletTest : public HeroStateTest {
 protected:
  ChargeForwardMovementMovementState* Charge(bool furtherest, bool closest) {
    auto* c = Held<ChargeForwardMovementMovementState>("Charge");
    c->furtherest = furtherest;
    c->closest = closest;
    c->maxTime = 100.0f;
    return c;
  }
  template <class T>
  T* Running() const {
    return dynamic_cast<T*>(hero->CurrentMovementState());
  }
  int TorsoLayer() const { return hero->Torso()->gameObject()->layer(); }
};
}  // namespace

// The aim: the farthest enemy or just short of the nearest, never beyond the longest charge, and a
// short way ahead with nobody there.
TEST_F(ChargeAndBulletTest, ChargeAimsWithinItsLongestDistance) {
  struct Case {
    const char* what;
    bool enemy, furtherest, closest;
    float expectedAhead;  // from the start, along the facing
  };
  const Case cases[] = {
      {"farthest, 8 ahead, capped at 5", true, true, false, 5.0f},
      {"closest, 5.8 short of 8 is past 5: one less", true, false, true, 4.0f},
      {"farthest, nobody: one unit", false, true, false, 1.0f},
      {"closest, nobody: half the distance", false, false, true, 2.5f},
  };
  for (const Case& c : cases) {
    Reset(0.008f);
    GameObject::Create("Game")->AddComponent<UnitManager>();
    hero = Standing("Hero", 1.0f);
    ASSERT_TRUE(hero);
    if (c.enemy) {
      ASSERT_TRUE(Standing("Enemy", 1.0f + 8.0f));
    }
    hero->ForceFacingDirection(1);
    ASSERT_TRUE(hero->PlayMovementState(Charge(c.furtherest, c.closest), true));
    auto* s = Running<ChargeForwardMovementMovementState>();
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->targetX - s->startingXPosition, c.expectedAhead, 1e-4f) << c.what;
  }
}

// For its first 0.2 s the charge keeps its entry aim; from then on it follows the enemies every step
// (the farthest while the aim is within 7 of the start, or 2.2 short of the nearest while that one is
// within the longest distance plus 2), and a minimum distance above 0.3 keeps a short aim from ending
// the charge at once.
TEST_F(ChargeAndBulletTest, ChargeReaimsAtMovingEnemiesAfterItsFirstMoment) {
  enum class Aim { Entry, Farthest, ShortOfClosest, MinDistance };
  struct Case {
    const char* what;
    bool furtherest, closest;
    float enemyAhead, enemyMovesBy, minDistance;
    Aim aim;
  };
  const Case cases[] = {
      {"farthest follows the enemy away", true, false, 4.0f, 2.0f, 0.0f, Aim::Farthest},
      {"closest follows the enemy in", false, true, 6.0f, -1.5f, 0.0f, Aim::ShortOfClosest},
      {"closest ignores an enemy past the reach", false, true, 6.0f, 1.5f, 0.0f, Aim::Entry},
      {"a short aim is stretched to the minimum", false, true, 4.0f, 0.0f, 3.0f, Aim::MinDistance},
      {"a minimum of 0.3 does nothing", false, true, 2.4f, 0.0f, 0.3f, Aim::ShortOfClosest},
  };
  for (const Case& c : cases) {
    Reset(0.008f);
    GameObject::Create("Game")->AddComponent<UnitManager>();
    hero = Standing("Hero", 1.0f);
    ASSERT_TRUE(hero) << c.what;
    CharacterMovement* enemy = Standing("Enemy", 1.0f + c.enemyAhead);
    ASSERT_TRUE(enemy) << c.what;
    hero->ForceFacingDirection(1);
    auto* charge = Charge(c.furtherest, c.closest);
    // No drive: the hero stays put while the aim is watched.
    charge->pausedStartTime = 100.0f;
    charge->minDistance = c.minDistance;
    ASSERT_TRUE(hero->PlayMovementState(charge, true)) << c.what;
    auto* s = Running<ChargeForwardMovementMovementState>();
    ASSERT_TRUE(s) << c.what;
    const float entryTarget = s->targetX;
    enemy->GetCharacterPhysics()->TeleportPosition(Vector3(c.enemyMovesBy, 0, 0), true);
    Frames(FramesFor(0.1f));
    ASSERT_EQ(Running<ChargeForwardMovementMovementState>(), s) << c.what;
    EXPECT_FLOAT_EQ(s->targetX, entryTarget) << c.what << ": re-aimed too early";
    Frames(FramesFor(0.2f));
    ASSERT_EQ(Running<ChargeForwardMovementMovementState>(), s) << c.what;
    const float enemyX = enemy->GetUnit()->X();
    const float expected = c.aim == Aim::Farthest         ? enemyX
                           : c.aim == Aim::ShortOfClosest ? enemyX - 2.2f
                           : c.aim == Aim::MinDistance    ? s->startingXPosition + c.minDistance
                                                          : entryTarget;
    EXPECT_NEAR(s->targetX, expected, 0.05f) << c.what;
  }
}

// Facing left, the start kicks the torso towards +x; then the drive pulls it to the charge speed
// leftwards, through bodies on the dodging layer, and the arrival plays the attack and stops the
// dodge.
TEST_F(ChargeAndBulletTest, ChargeKicksDrivesDodgesAndAttacksOnArrival) {
  CharacterMovement* enemy = Standing("Enemy", -4.0f);
  ASSERT_TRUE(enemy);
  hero->ForceFacingDirection(-1);
  auto* attack = Held<CharacterMovementState>("ChargeAttack");
  auto* charge = Charge(true, false);
  charge->attackState = Ref<CharacterMovementState>(attack);
  charge->slowForTime = 0.0f;
  const float vx0 = hero->Torso()->velocity().x;
  ASSERT_TRUE(hero->PlayMovementState(charge, true));
  EXPECT_NEAR(hero->Torso()->velocity().x - vx0, 8.0f, 0.01f);
  EXPECT_EQ(TorsoLayer(), LayerMasks::kDodgingLayer);
  Frames(3);
  ASSERT_TRUE(Running<ChargeForwardMovementMovementState>());
  EXPECT_LT(hero->Torso()->velocity().x, 0.0f) << "the drive turns it round";
  for (int i = 0; i < FramesFor(2.0f) && Running<ChargeForwardMovementMovementState>(); i++) Frames(1);
  const CharacterMovementState* now = hero->CurrentMovementState();
  ASSERT_TRUE(now);
  EXPECT_EQ(now->Identity(), attack);
  EXPECT_NEAR(TorsoPosition(hero).x, -4.0f, 1.5f);
  EXPECT_NE(TorsoLayer(), LayerMasks::kDodgingLayer);
}

// The bullet holds still, shoots off along the way it was going, then tumbles.
TEST_F(ChargeAndBulletTest, BulletHoldsThenShootsAlongItsMotionThenTumbles) {
  auto* bullet = Held<HumanBulletMovementState>("Bullet");
  bullet->launchSpeed = 10.0f;
  bullet->duration = 0.6f;
  hero->Torso()->SetVelocity(Vector3(2, 0, 0));
  ASSERT_TRUE(hero->PlayMovementState(bullet, true));
  const float x0 = TorsoPosition(hero).x;
  Frames(FramesFor(0.2f));
  auto* s = Running<HumanBulletMovementState>();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->HasLaunched());
  EXPECT_NEAR(TorsoPosition(hero).x, x0, 0.1f) << "held still";
  Frames(FramesFor(0.2f));
  ASSERT_TRUE(s == Running<HumanBulletMovementState>() && s->HasLaunched());
  EXPECT_GT(TorsoPosition(hero).x - x0, 0.5f) << "shot off along +x";
  Frames(FramesFor(0.4f));
  EXPECT_FALSE(Running<HumanBulletMovementState>());
}
