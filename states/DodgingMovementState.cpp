/*
 * Rolls a character forward for forceDodgeTime by spinning torso and head and driving the torso
 * towards rollSpeed. EnterState turns on the dodging layer, invulnerability and slow motion;
 * ExitState takes back the layer and the time scale. RunState shoves enemies shortly before the
 * end and again as the roll ends, or stops early at a ladder in mid-air.
 */
#include "states/DodgingMovementState.h"

#include <limits>
#include <vector>

#include "character/AssignCharacterLayers.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "presentation/TimeManager.h"
#include "states/ShoveEnemies.h"

CO_REGISTER(DodgingMovementState, CharacterMovementState) {}

namespace {
void AskTimeScale(CharacterMovement& character, float scale) {
  if (auto* timeManager = TimeManager::Instance(); timeManager && character.IsHero())
    timeManager->TrySnapTimeScaleTo(scale);
}

// Comes out of the roll: most of the forward speed and spin is taken away.
void BrakeRoll(Rigidbody& torso) {
  Vector3 v = torso.velocity();
  v.x *= 0.2f;
  torso.SetVelocity(v);
  torso.SetAngularVelocity(torso.angularVelocity() * 0.2f);
}
}  // namespace

void DodgingMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("forceDodgeTime", forceDodgeTime);
  v.Field("spinForce", spinForce);
  v.Field("rollSpeed", rollSpeed);
}

void DodgingMovementState::CopyValues(const CharacterMovementState& source) {
  CharacterMovementState::CopyValues(source);
  if (auto* s = dynamic_cast<const DodgingMovementState*>(&source)) {
    forceDodgeTime = s->forceDodgeTime;
    spinForce = s->spinForce;
    rollSpeed = s->rollSpeed;
  }
}

void DodgingMovementState::KnockAwayEnemies(CharacterMovement& character, Vector3 point, float range) {
  std::vector<Health*> healths;
  FindEnemyHealthsNear(point, range, healths);
  for (Health* h : healths) {
    // The fixed 1.5 keeps the shove from fading near the centre: an enemy at dx 0.4 is pushed by
    // 1.9, one at -0.4 by -1.9.
    const float dx = TorsoCentreX(*h) - point.x;
    ShoveWithForce(character, *h, point, Vector3(dx + 1.5f * Mathf::Sign(dx), 2.5f, 0), 3.0f);
  }
}

void DodgingMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  // The infinite time means the layer lasts until ExitState calls StopDodging.
  if (auto* layers = character.GetComponent<AssignCharacterLayers>())
    layers->StartDodging(std::numeric_limits<float>::infinity());
  // Set for 0.05 seconds longer than the roll, 1.05 at the default; ExitState does not cut it
  // short.
  if (Health* health = character.GetHealth()) health->SetInvulnerable(forceDodgeTime + 0.05f);
  AskTimeScale(character, 0.66f);
}

void DodgingMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics&,
                                    float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  const int facing0 = character.FacingDirection();
  // Facing is worked out anew only when the input goes against it, so the roll can be turned round
  // midway but keeps its direction with no input.
  if ((input.HoldingLeft() && facing0 > 0) || (input.HoldingRight() && facing0 < 0))
    character.CalculateFacingDirection();
  const float facing = static_cast<float>(character.FacingDirection());
  const Vector3 com = torso->worldCenterOfMass();
  // At the default time the wider shove comes once, from 0.89 seconds on; the flag stops it
  // repeating in the steps that remain.
  if (!_hasShovedEnemies && time > forceDodgeTime - 0.11f) {
    _hasShovedEnemies = true;
    KnockAwayEnemies(character, com + Vector3(0.8f * facing, 0, 0), 0.6f);
  }
  torso->AddRelativeTorque(Vector3(spinForce * dt, 0, 0), ForceMode::Impulse);
  if (Rigidbody* head = character.Head()) head->AddRelativeTorque(Vector3(spinForce * dt, 0, 0), ForceMode::Impulse);
  if (time > forceDodgeTime) {
    BrakeRoll(*torso);
    KnockAwayEnemies(character, com + Vector3(0.2f * facing, 0, 0), 0.25f);
    character.ExitState();
    return;
  }
  // Ladder triggers count here, but the character has to be in the air, so rolling past the foot
  // of a ladder goes on.
  if (Physics::CheckSphere(com, 0.4f, LayerMasks::Ladder, QueryTriggerInteraction::Collide) &&
      character.IsInAir(1.2f, 0.0f)) {
    BrakeRoll(*torso);
    character.ExitState();
    return;
  }
  Vector3 v = torso->velocity();
  // Blends quickly: at a 0.02 second step a torso at rest reaches 0.84 * 6 = 5.04 in one go.
  v.x = Mathf::Lerp(v.x, rollSpeed * facing, 42.0f * dt);
  torso->SetVelocity(v);
}

void DodgingMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                     float time) {
  if (auto* layers = character.GetComponent<AssignCharacterLayers>()) layers->StopDodging();
  AskTimeScale(character, 1.0f);
  CharacterMovementState::ExitState(character, input, physics, time);
}
