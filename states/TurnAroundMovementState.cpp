/*
 * Brakes the torso in each step and compares where it really points with the facing the character
 * already has, ending when they agree.
 */
#include "states/TurnAroundMovementState.h"

#include "character/BodyAxes.h"
#include "character/CharacterMovement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "states/BodySteering.h"

CO_REGISTER(TurnAroundMovementState, CharacterMovementState) {}

void TurnAroundMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  BodySteering::StopX(torso, Time::fixedDeltaTime());
  // A torso pointing exactly along neither side, with x at 0, counts as facing right.
  const int torsoFacing = BodyAxes::Forward(torso->transform()).x >= 0.0f ? 1 : -1;
  if (torsoFacing == character.FacingDirection()) character.ExitState();
}
