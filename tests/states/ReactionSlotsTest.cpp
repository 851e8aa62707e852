// The fighters' reaction and variant slots hold the game's own states: every fighter carries them,
// each plays a clip the controller has, and the reactions a hit or a smell starts run their course
// and leave the fighter standing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/CharacterOnFire.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ScriptableObject.h"
#include "states/FallingMovementState.h"
#include "states/MovementStateCondition.h"
#include "support/AuthoredFields.h"
#include "support/DriverTest.h"

namespace {
using Slot = const Ref<CharacterMovementState>& (CharacterMovement::*)() const;
struct SlotCase {
  const char* slot;
  Slot member;
  const char* type;  // the state class the reaction needs
};
const SlotCase kSlots[] = {
    {"electrocuteState", &CharacterMovement::ElectrocuteState, "FallingMovementState"},
    {"onFireState", &CharacterMovement::OnFireState, "TemporaryMovementState"},
    {"strangledState", &CharacterMovement::StrangledState, "ChokingMovementState"},
    {"revulsedState", &CharacterMovement::RevulsedState, "StunnedMovementState"},
    {"vomitState", &CharacterMovement::VomitState, "StunnedMovementState"},
    {"confusedState", &CharacterMovement::ConfusedState, "TemporaryMovementState"},
    {"confusedStateUpwards", &CharacterMovement::ConfusedStateUpwards, "TemporaryMovementState"},
    {"breakOutOfStunState", &CharacterMovement::BreakOutOfStunState, "TemporaryMovementState"},
    {"deathStateFear", &CharacterMovement::DeathStateFear, "DeathMovementState"},
    {"idleInjuredState", &CharacterMovement::IdleInjuredState, "CharacterMovementState"},
    {"idleStateAware", &CharacterMovement::IdleStateAware, "CharacterMovementState"},
    {"duckingState", &CharacterMovement::DuckingState, "CharacterMovementState"},
    {"runInjuredState", &CharacterMovement::RunInjuredState, "MobileMovementState"},
    {"runNinjaState", &CharacterMovement::RunNinjaState, "MobileMovementState"},
    {"jumpDownForwardState", &CharacterMovement::JumpDownForwardState, "CharacterMovementState"},
    {"rollForwardState", &CharacterMovement::RollForwardState, "RollingMovementState"},
};

class ReactionSlotsTest : public DriverTest {};
}  // namespace

TEST_F(ReactionSlotsTest, EveryFighterCarriesEachReactionWithAClipTheControllerHas) {
  auto controller = AnimationAssets::LoadController("Animations/Controllers/Humanoid");
  ASSERT_TRUE(controller);
  for (const char* kind : {"Enemy", "Hero"}) {
    auto* original = Resources::Load<GameObject>(std::string("Templates/Characters/") + kind);
    ASSERT_TRUE(original) << kind;
    auto* movement = original->GetComponent<CharacterMovement>();
    ASSERT_TRUE(movement) << kind;
    for (const SlotCase& s : kSlots) {
      SCOPED_TRACE(std::string(kind) + " " + s.slot);
      CharacterMovementState* state = (movement->*s.member)().get();
      ASSERT_TRUE(state);
      EXPECT_EQ(state->GetType().Name(), s.type);
      const AnimatorController::State* played = controller->FindState(state->fullBodyAnimationState);
      ASSERT_TRUE(played) << state->fullBodyAnimationState;
      EXPECT_TRUE(played->clip);
    }
  }
  // The stored shock is dealt when the electrocution ends, whatever speed the body has then.
  auto* electric = dynamic_cast<FallingMovementState*>(Resources::Load<GameObject>("Templates/Characters/Enemy")
                                                           ->GetComponent<CharacterMovement>()
                                                           ->ElectrocuteState()
                                                           .get());
  ASSERT_TRUE(electric);
  EXPECT_TRUE(electric->releaseElectricity);
}

// Each reaction plays its state on a standing enemy, ends by itself, and the enemy is back on its
// feet afterwards; the electrocution deals its stored damage as it ends, and the smell pushes the
// enemy away from whoever smells.
TEST_F(ReactionSlotsTest, AReactionRunsItsCourseAndTheFighterStandsAgain) {
  Ref<DamageData> shock(ScriptableObject::CreateInstance<DamageData>());
  shock->baseDamage = 2.0f;
  enum class Cause { Electric, Fire, Smell, Confusion, ConfusionUpwards };
  struct Case {
    const char* what;
    Cause cause;
    const char* state;
    float lasts;  // at most, in seconds
  };
  const Case cases[] = {
      {"an electric hit", Cause::Electric, "Electrocuted", 3.0f},
      {"a fire hit", Cause::Fire, "OnFire", 2.5f},
      {"a bad smell", Cause::Smell, "Revulsed", 2.5f},
      {"confusion", Cause::Confusion, "Confused", 2.0f},
      {"confusion from above", Cause::ConfusionUpwards, "ConfusedUpwards", 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset(0.008f);
    CharacterMovement* smeller = Standing("Enemy", 0.0f);
    CharacterMovement* enemy = Standing("Enemy", 2.0f);
    ASSERT_TRUE(smeller && enemy);
    Health* health = enemy->GetHealth();
    health->maxHealth = 50.0f;
    health->ReceiveHealing(50.0f);
    const float before = health->CurrentHealth();
    const float x = TorsoPosition(enemy).x;
    Rigidbody* torso = enemy->Torso();
    const Vector3 chest = torso->worldCenterOfMass() + Vector3(0.15f, 0.6f, 0);
    auto hit = [&](DamageType type, DamageData* data) {
      Damage d(nullptr, 0.0f, type, torso, chest, Vector3(-1, 0, 0), nullptr, 0.0f, data);
      enemy->Hurt(d, false);
    };
    switch (c.cause) {
      case Cause::Electric: hit(DamageType::Electric, shock.get()); break;
      case Cause::Fire: hit(DamageType::Fire, nullptr); break;
      case Cause::Smell: enemy->ReactToSmell(smeller); break;
      case Cause::Confusion: enemy->BecomeConfused(); break;
      case Cause::ConfusionUpwards: enemy->BecomeConfusedUpward(); break;
    }
    ASSERT_EQ(StateName(enemy), c.state);
    if (c.cause == Cause::Smell) {
      Frames(FramesFor(0.4f));
      EXPECT_GT(TorsoPosition(enemy).x, x + 0.3f) << "pushed away from the smell";
    }
    EXPECT_LT(SecondsIn(enemy, c.state, c.lasts + 0.5f), c.lasts);
    if (c.cause == Cause::Electric)
      EXPECT_NEAR(health->CurrentHealth(), before - shock->GetDamage(enemy->DamageBonus(), 0), 1e-4f);
    else EXPECT_EQ(health->CurrentHealth(), before);
    Frames(FramesFor(1.5f));
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_TRUE(IsStanding(enemy)) << "up " << TorsoUp(enemy) << ", height " << TorsoPosition(enemy).y;
    EXPECT_TRUE(IsFinite(TorsoPosition(enemy)));
  }
}

// A fire hit sets a fighter burning; while it burns the not-on-fire condition fails, so a state
// guarded by it gives way to its alternate.
TEST_F(ReactionSlotsTest, ABurningFighterFailsTheNotOnFireCondition) {
  CharacterMovement* enemy = Standing("Enemy", 0.0f);
  ASSERT_TRUE(enemy);
  MovementStateCondition notOnFire;
  Author(notOnFire, "_isNotOnFire", true);
  EXPECT_TRUE(notOnFire.Evaluate(*enemy));
  Rigidbody* torso = enemy->Torso();
  Damage d(nullptr, 0.0f, DamageType::Fire, torso, torso->worldCenterOfMass(), Vector3::zero, nullptr, 0.0f, nullptr);
  enemy->GetHealth()->TakeDamage(d);
  ASSERT_TRUE(enemy->GetHealth()->GetCharacterOnFire());
  EXPECT_TRUE(enemy->GetHealth()->GetCharacterOnFire()->IsBurning());
  EXPECT_FALSE(notOnFire.Evaluate(*enemy));
  // Past the hit's short stun it is still in its fire state.
  Frames(FramesFor(0.5f));
  EXPECT_EQ(StateName(enemy), "OnFire");
  Frames(FramesFor(1.7f));
  EXPECT_TRUE(notOnFire.Evaluate(*enemy)) << "the fire has gone out";
}
