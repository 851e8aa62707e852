/*
 * Frees the torso's rotation on entry, then spins it for the first 0.3 seconds and keeps slowing
 * its movement in z. Nothing here ends the state.
 */
#include "states/DeathMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(DeathMovementState, CharacterMovementState) {}

void DeathMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  if (Rigidbody* torso = character.Torso()) torso->SetConstraint(RigidbodyConstraints::FreezeRotation, false);
}

void DeathMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  if (time < 0.3f) torso->AddRelativeTorque(Vector3::up * (150.0f * dt), ForceMode::Impulse);
  Vector3 v = torso->velocity();
  // At a 0.02 second step z keeps 0.9 of its speed; x and y are untouched, so the fall goes on.
  v.z *= 1.0f - 5.0f * dt;
  torso->SetVelocity(v);
}
