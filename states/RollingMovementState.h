#pragma once
#include "states/MobileMovementState.h"

// A forward roll on the ground that keeps the run going underneath; it ends when the head comes up
// out of the roll.
class RollingMovementState : public MobileMovementState {
  CO_OBJECT(RollingMovementState, MobileMovementState)
 public:
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
