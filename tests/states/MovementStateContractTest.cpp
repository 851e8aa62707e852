#include <gtest/gtest.h>

#include <string>

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/PlayerInput.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"
#include "states/MobileMovementState.h"
#include "states/TemporaryMovementState.h"
#include "support/AuthoredFields.h"
#include "support/DebugLogOn.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class MovementStateContractTest : public DriverTest {
 protected:
  CharacterMovement* hero = nullptr;
  void SetUp() override {
    DriverTest::SetUp();
    hero = Standing("Hero");
    ASSERT_TRUE(hero);
  }
  static CharacterMovementState* State(const std::string& name) {
    auto* s = ScriptableObject::CreateInstance<CharacterMovementState>();
    s->SetName(name);
    s->fullBodyAnimationState = "";
    return s;
  }
};
}  // namespace

TEST_F(MovementStateContractTest, ACopyCarriesTheTunablesAndNotTheMoveCard) {
  auto* asset = ScriptableObject::CreateInstance<MobileMovementState>();
  asset->SetName("Sprint");
  asset->moveName = "Sprint";
  asset->indexIcon = 7;
  asset->lerpSpeedStrength = 3;
  asset->legJointFollowForceM = 0.25f;
  asset->SetComboIndex(4);
  ASSERT_TRUE(hero->PlayMovementState(asset, true));
  auto* copy = dynamic_cast<MobileMovementState*>(hero->CurrentMovementState());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, asset);
  EXPECT_EQ(copy->sourceAsset.get(), asset);
  EXPECT_EQ(copy->name(), "Sprint Instance");
  EXPECT_EQ(copy->lerpSpeedStrength, 3);
  EXPECT_EQ(copy->legJointFollowForceM, 0.25f);
  EXPECT_EQ(copy->moveName, "");
  EXPECT_EQ(copy->indexIcon, 1);
  EXPECT_EQ(copy->ComboIndex(), -1);
  ASSERT_TRUE(hero->PlayMovementState(State("Other"), true, 2));
  EXPECT_EQ(hero->CurrentMovementState()->ComboIndex(), 2);
}

// Playing the running asset again: refused (copy and timer kept) unless the asset allows restarts.
TEST_F(MovementStateContractTest, PlayingTheRunningStateAgainRestartsOnlyWhenAllowed) {
  for (bool restarts : {false, true}) {
    CharacterMovementState* asset = State(restarts ? "Restarts" : "Keeps");
    asset->canInterruptWithSameState = restarts;
    asset->takeFullControl = true;  // the default choice leaves it alone
    ASSERT_TRUE(hero->PlayMovementState(asset, true));
    CharacterMovementState* first = hero->CurrentMovementState();
    Frames(10);
    ASSERT_EQ(hero->CurrentMovementState(), first);
    const float timer = hero->CurrentMovementStateTimer();
    EXPECT_GT(timer, 0.0f);
    EXPECT_EQ(hero->PlayMovementState(asset, true), restarts);
    if (restarts) {
      EXPECT_NE(hero->CurrentMovementState(), first);
      EXPECT_EQ(hero->CurrentMovementStateTimer(), 0.0f);
    } else {
      EXPECT_EQ(hero->CurrentMovementState(), first);
      EXPECT_EQ(hero->CurrentMovementStateTimer(), timer);
    }
  }
}

TEST_F(MovementStateContractTest, AStateThatMayNotBeInterruptedGivesWayOnlyToAForcedPlay) {
  CharacterMovementState* locked = State("Locked");
  locked->canInterrupt = false;
  ASSERT_TRUE(hero->PlayMovementState(locked, true));
  EXPECT_FALSE(hero->PlayMovementState(State("Polite"), false));
  EXPECT_EQ(StateName(hero), "Locked");
  EXPECT_TRUE(hero->PlayMovementState(State("Pushy"), true));
  EXPECT_EQ(StateName(hero), "Pushy");
}

// The first failing condition decides: its alternate plays, or the play fails and the character
// runs no state until the next frame plays its idle state.
TEST_F(MovementStateContractTest, AFailingConditionPlaysItsAlternateOrNothing) {
  CharacterMovementState* fallback = State("Fallback");
  fallback->takeFullControl = true;
  CharacterMovementState* grounded = State("Grounded");
  MovementStateCondition onGround;
  Author(onGround, "_isOnGround", true);  // passes: the hero stands
  grounded->AddCondition(onGround);
  CharacterMovementState* airborne = State("Airborne");
  MovementStateCondition inAir;
  Author(inAir, "_isInAir", true);  // fails on the ground
  inAir.alternateState = Ref<CharacterMovementState>(fallback);
  airborne->AddCondition(inAir);
  CharacterMovementState* never = State("Never");
  never->AddCondition({});  // no flag set: always fails, no alternate

  ASSERT_TRUE(hero->PlayMovementState(grounded, true));
  EXPECT_EQ(StateName(hero), "Grounded");
  {
    DebugLogOn debugLines;
    LogCapture log;
    ASSERT_TRUE(hero->PlayMovementState(airborne, true));
    EXPECT_EQ(log.Count(LogLevel::Debug, "Play alternate state Fallback"), 1);
  }
  EXPECT_EQ(StateName(hero), "Fallback");
  // The copy is the alternate's, so asking for the first asset again is not the same state.
  EXPECT_TRUE(hero->PlayMovementState(airborne, true));
  {
    LogCapture log;
    EXPECT_FALSE(hero->PlayMovementState(never, true));
    EXPECT_EQ(log.Count(LogLevel::Error, hero->gameObject()->name() + " tried to play a null movement state "), 1);
  }
  EXPECT_EQ(StateName(hero), "none");
  Frames(1);
  EXPECT_EQ(StateName(hero), "Idle");
}

TEST_F(MovementStateContractTest, AQueuedStatePlaysForcedAtTheNextExitEvenWhenItJustEnded) {
  CharacterMovementState* move = State("Move");
  move->canInterrupt = false;
  move->takeFullControl = true;
  ASSERT_TRUE(hero->PlayMovementState(move, true));
  hero->QueueMovementState(move);
  CharacterMovementState* first = hero->CurrentMovementState();
  hero->ExitState();
  EXPECT_EQ(StateName(hero), "Move");
  EXPECT_NE(hero->CurrentMovementState(), first);
  hero->ExitState();  // nothing queued now: the default choice picks idle
  EXPECT_EQ(StateName(hero), "Idle");
}

// Entry sets the joint-drive multipliers from the state's follow-force values.
TEST_F(MovementStateContractTest, EntrySetsTheRegionMultipliersFromTheFollowForces) {
  CharacterMovementState* s = State("Floppy");
  s->fullBodyJointFollowForceM = 0.5f;
  s->legJointFollowForceM = 2;
  s->armsJointFollowForceM = 0.2f;
  s->spineJointFollowForceM = 1;
  s->headJointFollowForceM = 0;
  ASSERT_TRUE(hero->PlayMovementState(s, true));
  CharacterPhysics* body = hero->GetCharacterPhysics();
  EXPECT_FLOAT_EQ(body->LegsStrengthM(), 1.0f);
  EXPECT_FLOAT_EQ(body->ArmsStrengthM(), 0.1f);
  EXPECT_FLOAT_EQ(body->SpineStrengthM(), 0.5f);
  EXPECT_FLOAT_EQ(body->HeadStrengthM(), 0.0f);
}

// A hero playing an attack state has no player control until the state ends.
TEST_F(MovementStateContractTest, AnAttackStateTakesThePlayersControlUntilItEnds) {
  CharacterMovementState* attack = State("Attack");
  attack->isAttack = true;
  attack->takeFullControl = true;
  ASSERT_TRUE(hero->PlayMovementState(attack, true));
  ASSERT_TRUE(hero->_PlayerInput());
  EXPECT_FALSE(hero->_PlayerInput()->IsControl());
  hero->ExitState();
  EXPECT_TRUE(hero->_PlayerInput()->IsControl());
}

// A temporary state holds full control for its duration, then hands it back; with alwaysExitState
// it ends itself instead.
TEST_F(MovementStateContractTest, ATemporaryStateHandsControlBackAfterItsDuration) {
  DriverAccess::IdleState(hero) = nullptr;  // nothing for the default choice to play
  for (bool exits : {false, true}) {
    auto* asset = ScriptableObject::CreateInstance<TemporaryMovementState>();
    asset->SetName(exits ? "Brief" : "Hold");
    asset->fullBodyAnimationState = "";
    asset->takeFullControl = true;
    asset->canInterrupt = false;
    asset->duration = 0.2f;
    asset->alwaysExitState = exits;
    ASSERT_TRUE(hero->PlayMovementState(asset, true));
    Frames(FramesFor(0.15f));
    EXPECT_EQ(StateName(hero), asset->name());
    EXPECT_FALSE(hero->PlayMovementState(State("Polite"), false));
    Frames(FramesFor(0.1f));
    // Handed back and still running, or ended.
    EXPECT_EQ(StateName(hero), exits ? "none" : "Hold");
    if (!exits) {
      EXPECT_FALSE(hero->CurrentMovementState()->takeFullControl);
      EXPECT_TRUE(hero->PlayMovementState(State("Polite"), false));
    }
  }
}

// The passive cards reach the states: a big-headed hero is not bored by a boredom state (its
// condition fails over to the alternate), and a ninja runs with the ninja run.
TEST_F(MovementStateContractTest, PassiveCardsDecideTheBoredomConditionAndTheNinjaRun) {
  auto* card = ScriptableObject::CreateInstance<PassiveCards>();
  card->bigHead = true;
  card->ninjaRun = true;
  CharacterMovementState* yawn = State("Yawn");
  MovementStateCondition bored;
  Author(bored, "_affectedByBoredom", true);
  bored.alternateState = Ref<CharacterMovementState>(State("Shrug"));
  yawn->AddCondition(bored);
  ASSERT_TRUE(hero->PlayMovementState(yawn, true));
  EXPECT_EQ(StateName(hero), "Yawn");  // no passive manager: everyone is bored
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  passives->activePassiveDictionary[0].push_back(Ref<PassiveCards>(card));
  hero->ExitState();
  ASSERT_TRUE(hero->PlayMovementState(yawn, true));
  EXPECT_EQ(StateName(hero), "Shrug");

  DriverAccess::RunNinjaState(hero) = Ref<CharacterMovementState>(State("NinjaRun"));
  hero->ExitState();
  Key(KeyCode::D, true);
  Frames(3);
  EXPECT_EQ(StateName(hero), "NinjaRun");
  Key(KeyCode::D, false);
}
