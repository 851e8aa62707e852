#pragma once
#include "states/CharacterMovementState.h"

// A run at 45 degrees in depth: x and z follow the same target, so facing right runs toward +z and
// facing left toward -z.
class MobileMovementStateDiagonal : public CharacterMovementState {
  CO_OBJECT(MobileMovementStateDiagonal, CharacterMovementState)
 public:
  float lerpSpeedStrength = 12.0f;

  void Fields(FieldVisitor& v) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
