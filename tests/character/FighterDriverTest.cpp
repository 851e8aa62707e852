#include <gtest/gtest.h>

#include <string>

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"
#include "support/DebugLogOn.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class FighterDriverTest : public DriverTest {
 protected:
  CharacterMovement* fighter = nullptr;
  void SetUp() override {
    DriverTest::SetUp();
    fighter = Standing("Enemy");
    ASSERT_TRUE(fighter);
  }
  static Ref<CharacterMovementState> Held(const std::string& name) {
    auto* s = ScriptableObject::CreateInstance<CharacterMovementState>();
    s->SetName(name);
    s->fullBodyAnimationState = "";
    s->takeFullControl = true;  // stays until the next forced play
    return Ref<CharacterMovementState>(s);
  }
  static GameObject* Box(const char* name, int layer, Vector3 centre, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(centre);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  // Stuns the fighter briefly and lets the stun run out.
  void StunAndRecover() {
    DriverAccess::StunTime(fighter) = 0.05f;
    Frames(6);
  }
};
}  // namespace

// Successive stun ends play the exit-stun states in turn. The counter is never reset, so the index
// is a floor modulo of it: a counter that has gone below zero still picks an entry of the array.
TEST_F(FighterDriverTest, StunEndsPlayTheExitStatesInTurnFromAnyCounter) {
  DriverAccess::ExitStunStates(fighter) = {Held("Exit0"), Held("Exit1"), Held("Exit2")};
  struct Case {
    int counter;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {0, {"Exit0", "Exit1", "Exit2", "Exit0"}},
      {5, {"Exit2", "Exit0"}},
      {-1, {"Exit2", "Exit0", "Exit1"}},
      {-7, {"Exit2", "Exit0"}},
  };
  for (const Case& c : cases) {
    DriverAccess::ExitStunCount(fighter) = c.counter;
    std::vector<std::string> played;
    for (size_t i = 0; i < c.played.size(); i++) {
      StunAndRecover();
      played.push_back(StateName(fighter));
    }
    EXPECT_EQ(played, c.played) << "from counter " << c.counter;
  }
}

// A character left without a state plays an idle state in the next frame; a stunned one the stunned idle.
TEST_F(FighterDriverTest, AFighterWithoutAStatePlaysItsIdleNextFrame) {
  DriverAccess::IdleStateStunned(fighter) = Held("Dazed");
  Ref<CharacterMovementState> never = Held("Never");
  never->AddCondition({});  // a condition without flags always fails
  for (bool stunned : {false, true}) {
    DriverAccess::StunTime(fighter) = stunned ? 1.0f : 0.0f;
    EXPECT_FALSE(fighter->PlayMovementState(never.get(), true));
    EXPECT_EQ(StateName(fighter), "none");
    Frames(1);
    EXPECT_EQ(StateName(fighter), stunned ? "Dazed" : "Idle");
  }
}

// Above 8 of stun load the break-out state ends the stun at once and leaves a load of 4.
TEST_F(FighterDriverTest, ALongStunBreaksOutOnceTheLoadPassesEight) {
  DriverAccess::BreakOutOfStunState(fighter) = Held("BreakOut");
  DriverAccess::StunTime(fighter) = 10.0f;
  int frames = 0;
  while (fighter->IsStunned() && frames < FramesFor(5.0f)) {
    Frames(1);
    frames++;
  }
  EXPECT_EQ(StateName(fighter), "BreakOut");
  EXPECT_NEAR(frames * kFrame, 2.0f, 0.05f);
  EXPECT_FLOAT_EQ(DriverAccess::TotalStunTime(fighter), 4.0f);
}

// The floor index is floor(y / 4): below the ground it goes negative, not toward zero.
TEST_F(FighterDriverTest, TheFloorIndexRoundsDownBelowTheGround) {
  struct Case {
    float y;
    int floor;
  };
  // Well clear of the floor slab (y -1 to 0), so one frame of falling changes nothing.
  for (const Case& c : {Case{1.0f, 0}, Case{4.5f, 1}, Case{-2.5f, -1}, Case{-4.5f, -2}}) {
    Rigidbody* torso = fighter->Torso();
    fighter->GetCharacterPhysics()->TeleportPosition(Vector3(0, c.y - torso->worldCenterOfMass().y, 0), true);
    Frames(1);
    EXPECT_EQ(fighter->Floor(), c.floor) << c.y;
  }
}

// One-way platforms count as ground only while no vertical input or jump is held; a hero also
// stands on enemies, other characters do not.
TEST_F(FighterDriverTest, WhatCountsAsGroundDependsOnWhoAsksAndWhatIsHeld) {
  constexpr int kOneWayPlatform = 15;
  // A thin one-way platform at knee height, which the body passes through: only the probes see it.
  GameObject* platform = GameObject::Create("Platform");
  platform->SetLayer(kOneWayPlatform);
  platform->transform()->SetPosition(Vector3(30, 0.425f, 0));
  platform->AddComponent<BoxCollider>()->SetSize(Vector3(2, 0.05f, 2));
  CharacterMovement* hero = Spawn("Hero", 30);
  CharacterMovement* under = Spawn("Enemy", -30);
  ASSERT_TRUE(hero && under);
  Frames(FramesFor(1.0f));
  ASSERT_LT(TorsoPosition(hero).y, 1.2f);  // standing on the floor, through the platform
  // A probe reaching 0.7 below the torso: the floor is out of reach, the platform within it.
  EXPECT_FALSE(hero->IsInAir(0.3f, 0));
  hero->Input()->up = true;
  EXPECT_TRUE(hero->IsInAir(0.3f, 0));
  hero->Input()->up = false;
  hero->Input()->down = true;
  EXPECT_TRUE(hero->IsInAir(0.3f, 0));
  hero->Input()->down = false;
  // A torso right above a standing enemy's head: ground for the hero, not for another enemy.
  for (CharacterMovement* c : {hero, fighter}) {
    const Vector3 back = TorsoPosition(c);
    c->GetCharacterPhysics()->TeleportPosition(TorsoPosition(under) + Vector3(0, 1.3f, 0) - back, true);
    Frames(1);
    EXPECT_EQ(c->IsInAir(1.0f, 0), c == fighter) << c->gameObject()->name();
    c->GetCharacterPhysics()->TeleportPosition(back - TorsoPosition(c), true);
    Frames(1);
  }
}

// A hero floating without gravity whose stun runs out plays its exit-stun state, then at once swims.
TEST_F(FighterDriverTest, ALevitatedHeroLeavesItsStunSwimming) {
  CharacterMovement* hero = Standing("Hero", 20);
  ASSERT_TRUE(hero);
  DriverAccess::ExitStunStates(hero) = {Held("Exit")};
  DriverAccess::AirSwimmingState(hero) = Held("Swim");
  hero->Torso()->SetUseGravity(false);
  DriverAccess::StunTime(hero) = 0.05f;
  DebugLogOn debugLines;
  LogCapture log;
  Frames(6);
  EXPECT_EQ(StateName(hero), "Swim");
  EXPECT_EQ(log.Count(LogLevel::Debug, "Is levitated "), 1);
}

// An enemy landing from a long fall slips when a player holds the clumsy-enemies card, and lands
// as usual without it; a hero never slips.
TEST_F(FighterDriverTest, AClumsyEnemySlipsAsItLandsFromAFall) {
  struct Case {
    const char* fighter;
    bool clumsy;
    bool slips;
  } cases[] = {{"Enemy", true, true}, {"Enemy", false, false}, {"Hero", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fighter << " clumsy " << c.clumsy);
    Reset(0.008f);
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->clumsyEnemies = c.clumsy;
    GameObject::Create("Passives")->AddComponent<PassiveManager>()->activePassiveDictionary[0].emplace_back(card);
    CharacterMovement* faller = Spawn(c.fighter, 0.0f);
    ASSERT_TRUE(faller);
    faller->GetCharacterPhysics()->TeleportPosition(Vector3(0, 3, 0), true);
    bool slipped = false;
    for (int i = 0; i < FramesFor(3.0f) && !slipped; i++) {
      Frames(1);
      slipped = StateName(faller) == "SlipForwards" || StateName(faller) == "SlipBackwards";
    }
    EXPECT_EQ(slipped, c.slips);
  }
}

// Gravity coming back to a hero swimming in the air drops it tumbling; on the ground it just ends
// the swim.
TEST_F(FighterDriverTest, AnAirSwimmerTumblesWhenGravityComesBackInTheAir) {
  for (const bool high : {true, false}) {
    SCOPED_TRACE(high);
    Reset(0.008f);
    CharacterMovement* hero = Standing("Hero", 0.0f);
    ASSERT_TRUE(hero);
    if (high) hero->GetCharacterPhysics()->TeleportPosition(Vector3(0, 4, 0), true);
    hero->ApplyGravityToAllBodies(false);
    ASSERT_TRUE(hero->PlayMovementState(hero->AirSwimmingState().get(), true));
    Frames(2);
    hero->ApplyGravityToAllBodies(true);
    EXPECT_EQ(StateName(hero), high ? "TumblePanic" : "Idle");
    EXPECT_EQ(hero->IsStunned(), high);
  }
}

// The hero's developer keys: with Left Control, Home deals 200 and F14 20 to every enemy on the
// floor, Page Down and Page Up move the hero a floor down and up (Page Up with the 200 as well);
// without it, Page Up pulls a hero stuck across two floors 1.8 up and does nothing else.
TEST_F(FighterDriverTest, TheDeveloperKeysSweepTheFloorAndMoveTheHero) {
  GameObject::Create("Units")->AddComponent<UnitManager>();
  CharacterMovement* hero = Standing("Hero", -2.0f);
  CharacterMovement* near = Standing("Enemy", 2.0f);
  ASSERT_TRUE(hero && near);
  near->GetHealth()->SetMaxHealth(500.0f);
  near->GetHealth()->SetCurrentHealth(500.0f);
  const auto press = [&](KeyCode key, bool control) {
    if (control) Key(KeyCode::LeftControl, true);
    Key(key, true);
    Frames(1);
    Key(key, false);
    if (control) Key(KeyCode::LeftControl, false);
    Frames(1);
  };
  press(KeyCode::Home, true);
  EXPECT_FLOAT_EQ(near->GetHealth()->CurrentHealth(), 300.0f);
  press(KeyCode::F14, true);
  EXPECT_FLOAT_EQ(near->GetHealth()->CurrentHealth(), 280.0f);
  press(KeyCode::Home, false);
  EXPECT_FLOAT_EQ(near->GetHealth()->CurrentHealth(), 280.0f) << "Home needs Left Control";

  // Standing on a floor at 6.6, the torso at 7.6 is 3.6 into its storey and the head across the line.
  Box("Upper", kGround, Vector3(-2, 6.1f, 0), Vector3(3, 1, 4));
  hero->GetCharacterPhysics()->TeleportPosition(Vector3(0, 6.6f, 0), true);
  Frames(FramesFor(1.0f));
  ASSERT_TRUE(hero->SomeBodyPartsAreOnDifferentFloors());
  float y = TorsoPosition(hero).y;
  press(KeyCode::PageUp, false);
  EXPECT_NEAR(TorsoPosition(hero).y, y + 1.8f, 0.2f) << "pulled out of the floor";
  EXPECT_FLOAT_EQ(near->GetHealth()->CurrentHealth(), 280.0f);
  Frames(FramesFor(1.0f));
  y = TorsoPosition(hero).y;
  press(KeyCode::PageDown, true);
  EXPECT_NEAR(TorsoPosition(hero).y, y - 4.0f, 0.2f);
}
