/*
 * Scales the torso's velocity down in each physics step until slowForTime has passed, then leaves
 * it alone.
 */
#include "states/SlowMovementMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(SlowMovementMovementState, CharacterMovementState) {}

void SlowMovementMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("slowForTime", slowForTime);
  v.Field("slowAmount", slowAmount);
}

void SlowMovementMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  if (time >= slowForTime) return;
  // All axes shrink, falling included: at 20 and a 0.02 s step, each step keeps 0.6 of the
  // velocity.
  if (Rigidbody* torso = character.Torso())
    torso->SetVelocity(torso->velocity() * (1.0f - slowAmount * Time::fixedDeltaTime()));
}
