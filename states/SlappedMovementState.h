#pragma once
#include "states/StunnedMovementState.h"

// A stun from a slap: a sturdy character gets its leg correction back part-way through the spin.
class SlappedMovementState : public StunnedMovementState {
  CO_OBJECT(SlappedMovementState, StunnedMovementState)
 public:
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

 private:
  bool _checkedCharacter = false;
};
