#pragma once
#include "states/CharacterMovementState.h"

// Dying: a short spin of the torso about its own length, and the drift in depth damped away. It
// lasts until something else is played.
class DeathMovementState : public CharacterMovementState {
  CO_OBJECT(DeathMovementState, CharacterMovementState)
 public:
  // The torso may turn freely: a hero's plane lock on its rotation would keep the corpse upright.
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
