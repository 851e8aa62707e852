#pragma once
#include "states/CharacterMovementState.h"

// Flying after a throw for 0.3 s: drifts backward, a held direction steers it, and the legs keep
// their correction only while no direction is held.
class ThrownMovementState : public CharacterMovementState {
  CO_OBJECT(ThrownMovementState, CharacterMovementState)
 public:
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
