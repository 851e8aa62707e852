#pragma once
#include "states/CharacterMovementState.h"

// The stop-and-turn when a running character reverses: brakes along x and ends as soon as the torso
// faces the new way.
class TurnAroundMovementState : public CharacterMovementState {
  CO_OBJECT(TurnAroundMovementState, CharacterMovementState)
 public:
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
