/*
 * Damps the torso's sideways speed first, then in the same step picks between falling, ending and
 * going on; without a torso it does nothing.
 */
#include "states/StaggeredMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(StaggeredMovementState, CharacterMovementState) {}

void StaggeredMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("staggeredDuration", staggeredDuration);
  v.Field("dampeningLerpM", dampeningLerpM);
  v.Field("dampeningDuration", dampeningDuration);
  v.Field("fallState", fallState);
}

void StaggeredMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  Vector3 v = torso->velocity();
  if (dampeningLerpM > 0.0f && time < dampeningDuration) {
    // At 8 and a 0.02 s step, 0.84 of the x speed is kept; y is left alone for the test below.
    v.x *= 1.0f - dampeningLerpM * Time::fixedDeltaTime();
    torso->SetVelocity(v);
  }
  // Tested before the timer, so a stumble in the air does not end by time, even with no fallState
  // set.
  if (v.y > 5.0f || character.IsInAir(1.2f, 0.0f)) {
    if (fallState) character.PlayMovementState(fallState.get(), true);
  } else if (time > staggeredDuration) {
    character.ExitState();
  }
}
