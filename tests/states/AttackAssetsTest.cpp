// The shipped attack content holds together: every attack state loads, plays a controller state
// whose one-shot clip ends the move with an ExitState event, and every event that names an asset
// names one of the kind its handler takes. A broken reference fails here instead of silently in play.
#include <gtest/gtest.h>

#include <string>

#include "character/CharacterMovement.h"
#include "combat/AnimationMessageData.h"
#include "combat/AnimationMessageForcesData.h"
#include "combat/AnimationMessageSpeachData.h"
#include "combat/DamageData.h"
#include "combat/SendAnimationMessages.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "sound/EffectSoundBank.h"
#include "states/CharacterMovementState.h"

namespace {
constexpr const char* kController = "Animations/Controllers/Humanoid";

struct Attack {
  const char* state;
  const char* damage;  // the damage kind's asset name
  const char* arming;  // the event that arms the striking limb's hit volume
  // A hero move that holds the player's input while it runs.
  bool holdsInput;
  // A strike of the hero's string: once it has struck it hands control back, and with the input
  // live the next press starts the next move there.
  bool chains;
};
const Attack kAttacks[] = {
    {"PunchRight", "Punch Damage", "EnableRightFist", false, true},
    {"PunchLeft", "Punch Damage", "EnableLeftFist", false, true},
    {"Kick", "Kick Damage", "EnableRightFoot", false, true},
    {"HeadButt", "HeadButt Damage", "EnableHeadDamager", true, false},
    {"EnemyPunch", "Enemy Damage", "EnableRightFist", false, false},
};

// Whether the asset at `path` is of the kind the handler `fn` takes. Handlers that take another
// kind than the events' data asset are few; everything else takes an AnimationMessageData.
bool IsRightKind(const std::string& fn, const std::string& path) {
  if (fn == "MultiplyCharacterPhysicsForces") return Resources::Load<AnimationMessageForcesData>(path) != nullptr;
  if (fn == "SayWords") return Resources::Load<AnimationMessageSpeachData>(path) != nullptr;
  if (fn == "PlaySound") return Resources::Load<EffectSoundBank>(path) != nullptr;
  if (fn == "SpawnObject" || fn == "SpawnObjectAtHands") return Resources::Load<GameObject>(path) != nullptr;
  return Resources::Load<AnimationMessageData>(path) != nullptr;
}

class AttackAssetsTest : public ::testing::Test {
 protected:
  void TearDown() override { FrameLoop::ResetWorld(); }
};
}  // namespace

TEST_F(AttackAssetsTest, EveryAttackStatePlaysAOneShotClipThatArmsAndEndsTheMove) {
  auto controller = AnimationAssets::LoadController(kController);
  ASSERT_TRUE(controller);
  for (const Attack& a : kAttacks) {
    SCOPED_TRACE(a.state);
    LogCapture log;
    auto* state = Resources::Load<CharacterMovementState>(std::string("MovementStates/") + a.state);
    ASSERT_TRUE(state);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    ASSERT_TRUE(state->damageData);
    EXPECT_EQ(state->damageData->name(), a.damage);
    EXPECT_TRUE(state->damageData->swishSound);
    EXPECT_TRUE(state->damageData->dealDamageToBodySound);
    // A move owns the body until its clip ends it.
    EXPECT_TRUE(state->takeFullControl);
    EXPECT_FALSE(state->canInterrupt);
    EXPECT_TRUE(state->canEndCombo);
    EXPECT_EQ(state->isAttack, a.holdsInput);

    const AnimatorController::State* played = controller->FindState(state->fullBodyAnimationState);
    ASSERT_TRUE(played) << state->fullBodyAnimationState;
    ASSERT_TRUE(played->clip);
    const AnimationClip& clip = *played->clip;
    EXPECT_FALSE(clip.loop);
    ASSERT_FALSE(clip.events.empty());
    const AnimationEvent& last = clip.events.back();
    EXPECT_EQ(last.handler, "ExitState");
    // Near the end: after the strike and its recovery, and still inside the clip.
    EXPECT_GE(last.time, 0.75f * clip.length);
    EXPECT_LE(last.time, clip.length);
    int arming = 0, swish = 0;
    float armed = -1.0f, released = -1.0f;
    for (const AnimationEvent& e : clip.events) {
      arming += e.handler == a.arming;
      swish += e.handler == "PlaySwishSound";
      if (e.handler == a.arming) armed = e.time;
      if (e.handler == "ReleaseControlOnMovementState") released = e.time;
    }
    EXPECT_EQ(arming, 1);
    EXPECT_EQ(swish, 1);
    if (a.chains) {
      EXPECT_GT(released, armed) << "control comes back after the strike";
      EXPECT_LT(released, last.time);
    } else {
      EXPECT_LT(released, 0.0f);
    }
  }
}

// A misspelt handler would only be logged once in play and the move would silently lose its push,
// its hit or its end.
TEST_F(AttackAssetsTest, EveryEventOfTheFightersClipsHasAHandlerAndItsAssetIsOfTheHandlersKind) {
  auto controller = AnimationAssets::LoadController(kController);
  ASSERT_TRUE(controller);
  const AnimationHandlerTable& handlers =
      GameObject::Create("Rig")->AddComponent<SendAnimationMessages>()->AnimationHandlers();
  int named = 0;
  for (const AnimatorController::State& s : controller->States()) {
    ASSERT_TRUE(s.clip) << s.name;
    for (const AnimationEvent& e : s.clip->events) {
      EXPECT_TRUE(handlers.Find(e.handler)) << s.name << ": " << e.handler;
      if (e.assetPath.empty()) continue;
      named++;
      EXPECT_TRUE(IsRightKind(e.handler, e.assetPath)) << s.name << ": " << e.handler << " " << e.assetPath;
    }
  }
  EXPECT_GT(named, 0);
}

TEST_F(AttackAssetsTest, EnemiesAndWorkersAttackWithTheEnemyPunch) {
  auto* punch = Resources::Load<CharacterMovementState>("MovementStates/EnemyPunch");
  ASSERT_TRUE(punch);
  for (const char* kind : {"Enemy", "Worker"}) {
    auto* original = Resources::Load<GameObject>(std::string("Templates/Characters/") + kind);
    ASSERT_TRUE(original) << kind;
    auto* movement = original->GetComponent<CharacterMovement>();
    ASSERT_TRUE(movement) << kind;
    EXPECT_EQ(movement->AttackState().get(), punch) << kind;
  }
}
