#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/UnitManager.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"
#include "presentation/TimeManager.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "states/AirSwimmingMovementState.h"
#include "states/DodgingMovementState.h"
#include "states/RollingMovementState.h"
#include "states/TeleportMovementState.h"
#include "support/HeroStateTest.h"

namespace {
class TeleportDodgeTest : public HeroStateTest {
 protected:
  // A static box of half size `half` centred at `centre` on `layer`.
  static GameObject* Wall(Vector3 centre, Vector3 half, int layer = kGround) {
    GameObject* w = GameObject::Create("Wall");
    w->SetLayer(layer);
    w->transform()->SetPosition(centre);
    w->AddComponent<BoxCollider>()->SetSize(half * 2.0f);
    return w;
  }
  // Runs the driver until `c` leaves `s`'s play or `seconds` pass; the time it took.
  static float RunUntilLeft(CharacterMovement* c, const std::string& state, float seconds) {
    float t = 0.0f;
    while (StateName(c) == state && t < seconds) {
      Frames(1);
      t += kFrame;
    }
    return t;
  }
};

struct Box {
  float x, y, halfX, halfY;
  int layer;
};
}  // namespace

// The arrival is the first candidate a 0.5 sphere fits: the full distance, then up to 0.99 beyond it
// (so a thin wall is passed), then shorter hops, then on the spot; with everything blocked, the
// character does not move.
TEST_F(TeleportDodgeTest, FreeSpotSearchNeverLandsInsideAWallOrAProp) {
  struct Case {
    const char* what;
    int facing;
    std::vector<Box> boxes;
    float arrivalX;  // relative to the start x
  };
  const float h = 1.0f;  // arrival height: the spheres clear the floor
  const Case cases[] = {
      {"open floor", 1, {}, 3.0f},
      {"open floor, facing left", -1, {}, -3.0f},
      {"thin wall 0.2 beyond the full distance", 1, {{3.2f, 1.0f, 0.1f, 2.0f, kGround}}, 3.99f},
      {"thin wall mirrored", -1, {{-3.2f, 1.0f, 0.1f, 2.0f, kGround}}, -3.99f},
      {"a prop on the default layer at the full distance", 1, {{3.4f, 1.0f, 0.6f, 0.3f, 0}}, 1.98f},
      {"thick wall from 2.1 on", 1, {{6.0f, 1.0f, 3.9f, 2.0f, kGround}}, 1.5f},
      {"a wall from 0.7 to 4.6 ahead", 1, {{2.65f, 1.0f, 1.95f, 2.0f, kGround}}, 0.0f},
      {"a fighter is no obstacle", 1, {{3.0f, 1.0f, 0.3f, 0.5f, LayerMasks::kEnemyLayer}}, 3.0f},
  };
  for (const Case& c : cases) {
    Reset(0.008f);
    for (const Box& b : c.boxes) Wall(Vector3(b.x, b.y, 0), Vector3(b.halfX, b.halfY, 1.0f), b.layer);
    const Vector3 com(0, 1.7f, 0.25f);
    const Vector3 at = TeleportMovementState::FindFreeSpot(com, h, 3.0f, c.facing);
    EXPECT_NEAR(at.x, c.arrivalX, 1e-4f) << c.what;
    EXPECT_FLOAT_EQ(at.y, h) << c.what;
    EXPECT_FLOAT_EQ(at.z, com.z) << c.what;
  }
  // Boxed in with the ceiling at the arrival height: the start itself, unchanged.
  Reset(0.008f);
  Wall(Vector3(0, 1.0f, 0), Vector3(8.0f, 0.2f, 1.0f));
  const Vector3 com(0.3f, 1.7f, 0.1f);
  const Vector3 at = TeleportMovementState::FindFreeSpot(com, 1.0f, 3.0f, 1);
  EXPECT_FLOAT_EQ(at.x, com.x);
  EXPECT_FLOAT_EQ(at.y, com.y);
  EXPECT_FLOAT_EQ(at.z, com.z);
}

// A played teleport moves the whole hero to the arrival point at the floor height plus the raise,
// keeps its depth, dodges and is invulnerable while it runs, and ends at teleportTime with the
// dodging layer gone.
TEST_F(TeleportDodgeTest, TheHeroArrivesAheadAndLeavesTheDodgingLayerAtTheEnd) {
  auto* teleport = State<TeleportMovementState>("Blink");
  teleport->teleportTime = 0.3f;
  teleport->teleportDistance = 3.0f;
  teleport->raiseFromGround = 1.0f;
  teleport->slowAmount = 5.0f;
  teleport->canInterrupt = false;
  hero->ForceFacingDirection(1);
  const Vector3 start = TorsoPosition(hero);
  ASSERT_TRUE(hero->PlayMovementState(teleport, true));
  Frames(1);
  EXPECT_EQ(hero->Torso()->gameObject()->layer(), LayerMasks::kDodgingLayer);
  EXPECT_TRUE(hero->IsDodging());
  const float took = RunUntilLeft(hero, "Blink", 1.0f);
  EXPECT_NEAR(took, 0.3f, 2 * kFrame);
  const Vector3 end = TorsoPosition(hero);
  EXPECT_NEAR(end.x - start.x, 3.0f, 0.3f);
  EXPECT_NEAR(end.z, start.z, 0.05f);
  EXPECT_NE(hero->Torso()->gameObject()->layer(), LayerMasks::kDodgingLayer);
}

// A dodge rolls through an enemy in its way (both are fighters) but not through a wall, and a
// hero's slow motion is back to normal time when the roll ends, also when another state cuts it.
TEST_F(TeleportDodgeTest, DodgePassesFightersNotWallsAndRestoresTime) {
  struct Case {
    const char* what;
    bool wall;
    bool cutShort;
  };
  const Case cases[] = {
      {"an enemy in the way", false, false}, {"a wall in the way", true, false}, {"cut short", false, true}};
  for (const Case& c : cases) {
    Reset(0.008f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    hero = Standing("Hero");
    ASSERT_TRUE(hero);
    auto* time = GameObject::Create("Time")->AddComponent<TimeManager>();
    ASSERT_TRUE(time);
    Frames(1);
    CharacterMovement* enemy = c.wall ? nullptr : Standing("Enemy", 1.5f);
    if (c.wall) Wall(Vector3(1.5f, 1.0f, 0), Vector3(0.2f, 1.0f, 2.0f));
    auto* dodge = State<DodgingMovementState>("Dodge");
    dodge->forceDodgeTime = 0.5f;
    dodge->canInterrupt = false;
    hero->ForceFacingDirection(1);
    ASSERT_TRUE(hero->PlayMovementState(dodge, true));
    Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.66f) << c.what;
    if (c.cutShort) {
      ASSERT_TRUE(hero->PlayMovementState(hero->IdleState().get(), true));
      Frames(1);
      EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << c.what;
      continue;
    }
    RunUntilLeft(hero, "Dodge", 2.0f);
    EXPECT_NE(StateName(hero), "Dodge") << c.what;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << c.what;
    const float x = TorsoPosition(hero).x;
    if (enemy) {
      EXPECT_GT(x, TorsoPosition(enemy).x + 0.3f) << c.what;
    } else {
      EXPECT_LT(x, 1.3f) << c.what;
    }
  }
}

// The stroke rate builds up over a third of a second of held input and dies down over a third of a
// second without; the arm drive follows it between 0.2 and 0.8, and a swimmer without input slows
// to a hover.
TEST_F(TeleportDodgeTest, AirSwimmingStrokeRateFollowsInputAndIdleSwimmerHovers) {
  struct Case {
    const char* what;
    bool holdRight;
    float startRate;
    float arms;
  };
  const Case cases[] = {{"held right from rest", true, 0.0f, 0.8f}, {"let go while stroking", false, 1.0f, 0.2f}};
  const float dt = Time::fixedDeltaTime();
  for (const Case& c : cases) {
    auto* swim = State<AirSwimmingMovementState>("Swim");
    swim->swimAnimationSpeed = c.startRate;
    CharacterInput& input = *hero->Input();
    input.right = c.holdRight;
    input.left = input.up = input.down = false;
    hero->Torso()->SetVelocity(Vector3(3, 0, 0));
    float t = 0.0f;
    // 0.4 s: past the third of a second the rate needs, short of the first stroke.
    for (; t < 0.4f; t += dt) swim->RunState(*hero, input, *hero->GetCharacterPhysics(), t);
    EXPECT_NEAR(hero->GetCharacterPhysics()->ArmsStrengthM(), c.arms, 1e-4f) << c.what;
    if (!c.holdRight) {
      EXPECT_LT(std::fabs(hero->Torso()->velocity().x), 0.5f) << c.what;
    }
    input.right = false;
  }
}

// Holding a direction keeps the run going under the roll's spin, and the roll ends on its own once
// the head comes back up.
TEST_F(TeleportDodgeTest, ARollKeepsRunningWhileHeldAndEndsWhenTheHeadComesUp) {
  auto* roll = State<RollingMovementState>("Roll");
  roll->canInterrupt = false;
  hero->ForceFacingDirection(1);
  const float start = TorsoPosition(hero).x;
  Key(KeyCode::D, true);
  ASSERT_TRUE(hero->PlayMovementState(roll, true));
  // Upright at the start, the head is already high: only the first 0.2 s keep the roll from ending.
  Frames(FramesFor(0.15f));
  EXPECT_EQ(StateName(hero), "Roll");
  Frames(FramesFor(0.15f));
  Key(KeyCode::D, false);
  EXPECT_GT(TorsoPosition(hero).x - start, 0.2f);
  const float took = RunUntilLeft(hero, "Roll", 3.0f);
  EXPECT_LT(took, 3.0f) << "the roll never ended";
}

// The teleport's shove knocks an enemy away from the point for a positive force and towards it for
// a negative one.
TEST_F(TeleportDodgeTest, TeleportShoveDirectionFollowsTheSideAndTheForce) {
  struct Case {
    const char* what;
    float pointOffset;  // from the enemy's centre of mass
    float force;
    float side;  // the sign of the enemy's x speed afterwards
  };
  const Case cases[] = {{"push from the left", -0.5f, 9.0f, 1.0f},
                        {"push from the right", 0.5f, 9.0f, -1.0f},
                        {"pull from the left", -0.3f, -3.0f, -1.0f},
                        {"pull from the right", 0.3f, -3.0f, 1.0f}};
  for (const Case& c : cases) {
    Reset(0.008f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    hero = Standing("Hero", -3.0f);
    CharacterMovement* enemy = Standing("Enemy", 1.0f);
    ASSERT_TRUE(hero && enemy);
    const Vector3 at = TorsoPosition(enemy) + Vector3(c.pointOffset, 0, 0);
    // The knock is an impulse: the change of speed, before the stun's own reaction moves the body.
    const float before = enemy->Torso()->velocity().x;
    TeleportMovementState::KnockAwayEnemies(*hero, at, 1.2f, c.force);
    EXPECT_EQ(enemy->Torso()->velocity().x - before > 0.0f ? 1.0f : -1.0f, c.side) << c.what;
    EXPECT_TRUE(enemy->IsStunned()) << c.what;
  }
}

// A hero with body odour leaves a cloud where it arrives: stink lines there, and an enemy within
// reach of the arrival point is disgusted; a hero without the passive leaves nothing, and an enemy
// beyond the cloud is left alone.
TEST_F(TeleportDodgeTest, ASmellyHeroLeavesACloudThatDisgustsEnemiesAtTheArrival) {
  struct Case {
    const char* what;
    bool smells;
    float enemyX;
    bool lines, disgusted;
  };
  const Case cases[] = {{"smelly, enemy at the arrival", true, 2.8f, true, true},
                        {"no passive, enemy at the arrival", false, 2.8f, false, false},
                        {"smelly, enemy beyond the cloud", true, 4.4f, true, false}};
  for (const Case& c : cases) {
    Reset(0.008f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->bodyOdour = c.smells;
    passives->activePassiveDictionary[0].emplace_back(card);
    auto* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
    GameObject* stink = GameObject::Create("Stink");
    stink->transform()->SetParent(effects->transform());
    auto* lines = stink->AddComponent<ParticleSystem>();
    lines->main.startLifetime = 100;
    lines->DisableEmission();
    effects->stinkLines = Ref<ParticleSystem>(lines);
    hero = Standing("Hero");
    CharacterMovement* enemy = Standing("Enemy", c.enemyX);
    ASSERT_TRUE(hero && enemy) << c.what;
    ASSERT_EQ(hero->PlayerNumber(), 0) << c.what;
    ASSERT_FALSE(enemy->IsStunned()) << c.what;
    auto* teleport = State<TeleportMovementState>("Blink");
    teleport->teleportTime = 0.2f;
    teleport->teleportDistance = 2.0f;
    teleport->raiseFromGround = 1.0f;
    teleport->canInterrupt = false;
    hero->ForceFacingDirection(1);
    ASSERT_TRUE(hero->PlayMovementState(teleport, true)) << c.what;
    RunUntilLeft(hero, "Blink", 1.0f);
    EXPECT_EQ(lines->particleCount(), c.lines ? 20 : 0) << c.what;
    EXPECT_EQ(enemy->IsStunned(), c.disgusted) << c.what;
  }
}
