#pragma once
#include "states/CharacterMovementState.h"

// A pose in which hits remove nothing, for as long as it runs.
class InvulnerableMovementState : public CharacterMovementState {
  CO_OBJECT(InvulnerableMovementState, CharacterMovementState)
 public:
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
