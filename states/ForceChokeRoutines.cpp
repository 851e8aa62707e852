// The force choke's holding, its hits and the two routines that outlive the move.
#include <algorithm>
#include <string>

#include "character/AddForceForTime.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "presentation/TimeManager.h"
#include "states/ForceChokeMovementState.h"

namespace {
// The scaled step the levitation and the routines count in.
float ScaledStep() {
  // Without a TimeManager the factor is 1 and this equals the plain physics step.
  const TimeManager* timeManager = TimeManager::Instance();
  const float m = timeManager ? timeManager->fixTime1 : 1.0f;
  return Time::fixedDeltaTime() * m;
}

// Null stands for a unit that is gone as well as for one without movement. Such entries stay in
// the lists, so each loop has to skip them.
CharacterMovement* VictimOf(const Ref<Unit>& unit) { return unit ? unit->Movement() : nullptr; }

// The choker is gone: nobody holds the victims any more, so they fall.
void DropAll(ChokeVictims& victims) {
  for (const Ref<Unit>& u : victims.units)
    if (CharacterMovement* victim = VictimOf(u)) victim->TumbleOutOfAir();
  // All three lists are emptied together, and since they are shared, whoever else holds them sees
  // no victims either.
  victims.units.clear();
  victims.positions.clear();
  victims.durations.clear();
}
}  // namespace

// The body hangs from its upper spine: gravity is cancelled on the torso and lower spine, all
// three parts are damped, and only spine2 is steered to the held x and height. The limbs get no
// force here and dangle.
void ForceChokeMovementState::LevitateGrabbedCharacters(CharacterMovement& character, ChokeVictims& victims,
                                                        float heightOffGround, DamageData* damageData, float forceM) {
  const float s = ScaledStep();
  const float dt = Time::fixedDeltaTime();
  const Vector3 antiGravity(0, -Physics::gravity().y * s, 0);
  for (size_t i = 0; i < victims.units.size(); i++) {
    CharacterMovement* victim = VictimOf(victims.units[i]);
    if (!victim) continue;
    Rigidbody* torso = victim->Torso();
    Rigidbody* spine1 = victim->Spine1();
    Rigidbody* spine2 = victim->Spine2();
    if (!torso || !spine1 || !spine2) continue;
    torso->AddForce(antiGravity, ForceMode::VelocityChange);
    spine1->AddForce(antiGravity, ForceMode::VelocityChange);
    const float h = victim->GetHeightOffGround(0.0f);
    const float sx = spine2->worldCenterOfMass().x;
    // Damping grows towards the held part: at a scaled step of 0.02 the torso keeps 0.92 of its
    // speed, spine1 0.8 and spine2 0.4.
    torso->SetVelocity(torso->velocity() * (1.0f - 4.0f * s));
    spine1->SetVelocity(spine1->velocity() * (1.0f - 10.0f * s));
    spine2->SetVelocity(spine2->velocity() * (1.0f - 30.0f * s));
    // The clamp limits the vertical goal speed to 26 * 4 = 104 for a victim far from its height.
    // At 0.5 off the ground with a target of 1.5 and no extra height, rise is 1 and the goal is 26
    // upwards.
    const float rise = std::clamp(victim->ExtraHeight() + heightOffGround - h, -4.0f, 4.0f);
    const Vector3 goal((victims.positions[i] - sx) * 26.0f, 26.0f * rise, 0.0f);
    // At a scaled step of 0.02 the blend is 0.5, so half the gap to the goal speed closes per
    // step; with forceM at 2 it is 1 and the goal is reached at once.
    spine2->SetVelocity(Vector3::Lerp(spine2->velocity(), goal, 25.0f * s * forceM));
    const float before = victims.durations[i];
    victims.durations[i] += dt;
    // Tests the crossing, not the level, so each victim is hit once: going from 0.39 to 0.41 deals
    // it, from 0.41 to 0.43 does not. The times travel with the shared victims, so a routine that
    // takes over does not deal it again.
    if (damageData && before < 0.4f && victims.durations[i] >= 0.4f)
      DealChokingDamage(character, damageData, victims.units[i].get());
  }
}

void ForceChokeMovementState::DealChokingDamage(CharacterMovement& character, DamageData* damageData, Unit* unit) {
  if (!damageData) return;
  CharacterMovement* victim = unit ? unit->Movement() : nullptr;
  Health* health = unit ? unit->GetHealth() : nullptr;
  Debug::LogDebug("Damage " + std::to_string(damageData->GetDamage(character.DamageBonus(), character.PlayerNumber())));
  int player = 0;
  ComboManager* combos = ComboManager::Instance();
  if (damageData->isHeroDamage) {
    // Hero damage is scored as a combo, so without a ComboManager no damage is dealt at all; other
    // damage does not need one.
    if (!combos) return;
    const PlayerInput* input = character._PlayerInput();
    player = input ? input->PlayerNumber() : 0;
  }
  if (!victim || !health) return;
  Rigidbody* spine = victim->Spine2();
  // A victim without an upper spine is still hit, at the unit's own position.
  Damage damage(character.GetUnit(), damageData->GetDamage(character.DamageBonus(), player), damageData->damageType,
                spine, spine ? spine->worldCenterOfMass() : unit->Position(), Vector3(), character.RightHand(), 0.0f,
                damageData);
  health->TakeDamage(damage);
  character.HasDealtDamageTo(health);
  if (damageData->isHeroDamage)
    if (ComboCounter* counter = combos->Counter(player)) counter->IncreaseComboCount(1);
}

// The arguments are taken by value because the routine outlives the state: its frame then keeps
// the victims and damage data without pointing back into the move. A duration of zero or less
// skips the holding and goes straight to the final hit.
Routine ForceChokeMovementState::ContinueStranglingRoutine(Ref<CharacterMovement> character,
                                                           std::shared_ptr<ChokeVictims> victims, float duration,
                                                           float heightOffGround, Ref<DamageData> damageData,
                                                           SoundHandle<EffectSoundInstance> strangleLoopInstance) {
  while (duration > 0.0f) {
    if (!character) {
      strangleLoopInstance.StopAndDestroy();
      DropAll(*victims);
      co_return;
    }
    duration -= ScaledStep();
    LevitateGrabbedCharacters(*character, *victims, heightOffGround, damageData.get(), 1.0f);
    co_yield WaitForFixedUpdate{};
  }
  strangleLoopInstance.StopAndDestroy();
  // The choker can vanish during the last wait, after the check in the loop, so it is tested again
  // before being used as the source of damage.
  if (!character) {
    DropAll(*victims);
    co_return;
  }
  for (const Ref<Unit>& u : victims->units) {
    CharacterMovement* victim = VictimOf(u);
    if (!victim) continue;
    DealChokingDamage(*character, damageData.get(), u.get());
    victim->TumbleOutOfAir();
  }
}

Routine ForceChokeMovementState::LaunchGrabbedCharacters(Ref<CharacterMovement> character,
                                                         std::shared_ptr<ChokeVictims> victims,
                                                         Ref<CharacterMovementState> launchState, Vector3 direction,
                                                         float heightOffGround, float launchForce,
                                                         Ref<DamageData> damageData,
                                                         SoundHandle<EffectSoundInstance> strangleLoop) {
  // Starts full, so the first throw happens in the first step; three victims leave at about 0, 0.2
  // and 0.4 s of scaled time, the last one grabbed going first.
  float counter = 0.2f;
  while (!victims->units.empty()) {
    if (!character) {
      DropAll(*victims);
      // Breaks instead of returning so that the loop sound is still stopped below.
      break;
    }
    counter += ScaledStep();
    LevitateGrabbedCharacters(*character, *victims, heightOffGround, damageData.get(), 1.0f);
    if (counter >= 0.2f) {
      counter -= 0.2f;
      if (CharacterMovement* victim = VictimOf(victims->units.back())) {
        // With a launchForce of 5 and a direction of (1, 0.33, 0) the whole body gains (3.5,
        // 1.155, 0), and the head is pulled on with 7.5 times the direction.
        victim->AddVelocityToAllBodies(direction * launchForce * 0.7f);
        if (Rigidbody* head = victim->Head())
          AddForceForTime::AddForce(head->gameObject(), direction * launchForce * 1.5f, 0.5f, true);
        victim->PlayMovementState(launchState.get(), true);
      }
      // Popped even when the victim is gone; otherwise the list would never empty and the routine
      // would not end.
      victims->PopBack();
    }
    co_yield WaitForFixedUpdate{};
  }
  strangleLoop.StopAndDestroy();
}
