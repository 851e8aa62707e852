#pragma once
#include "states/CharacterMovementState.h"

// Swimming through the air with arm strokes while airborne: strokes push the spine along the held
// direction, and without input the body slows to a hover.
class AirSwimmingMovementState : public CharacterMovementState {
  CO_OBJECT(AirSwimmingMovementState, CharacterMovementState)
 public:
  float swimSpeed = 2.0f;
  float facingForce = 4.0f;
  float swimAnimationSpeed = 0.0f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
