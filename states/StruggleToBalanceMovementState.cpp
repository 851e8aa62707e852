/*
 * Lets the inherited run do its step, then sets the leg joint force from the time spent in the
 * state.
 */
#include "states/StruggleToBalanceMovementState.h"

#include <algorithm>

#include "character/CharacterPhysics.h"

CO_REGISTER(StruggleToBalanceMovementState, MobileMovementState) {}

void StruggleToBalanceMovementState::RunState(CharacterMovement& character, CharacterInput& input,
                                              CharacterPhysics& physics, float time) {
  MobileMovementState::RunState(character, input, physics, time);
  // With a starting force of 1, 0.3 is left after 1 s; the clamp keeps it from going negative.
  physics.SetLegJointForces(std::clamp(legJointFollowForceM - 0.7f * time, 0.0f, 1.0f));
}
