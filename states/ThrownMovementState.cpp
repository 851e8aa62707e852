/*
 * Pulls the torso's sideways speed towards a target made of held direction and backward drift, and
 * matches the leg correction to the input in each step.
 */
#include "states/ThrownMovementState.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(ThrownMovementState, CharacterMovementState) {}

void ThrownMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  // Set here as well, so the legs are right before the first RunState.
  physics.SetLegCorrection(!input.HoldingLeftOrRight());
}

void ThrownMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                   float time) {
  // Comes first because the drift below depends on the facing.
  character.CalculateFacingDirection();
  if (Rigidbody* torso = character.Torso()) {
    const float steer = 14.0f * ((input.right ? 1.0f : 0.0f) - (input.left ? 1.0f : 0.0f));
    Vector3 v = torso->velocity();
    // Facing right, the target is -3 with no input, 11 with right held and -17 with left; both
    // held cancel out. A 0.02 s step closes 0.48 of the gap.
    v.x = Mathf::Lerp(v.x, steer - 3.0f * static_cast<float>(character.FacingDirection()),
                      Time::fixedDeltaTime() * 24.0f);
    torso->SetVelocity(v);
  }
  physics.SetLegCorrection(!input.HoldingLeftOrRight());
  if (time > 0.3f) character.ExitState();
}
