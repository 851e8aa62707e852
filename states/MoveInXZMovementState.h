#pragma once
#include "states/CharacterMovementState.h"

// Free movement on the floor plane: left and right along x, up and down in depth, with the torso
// turned toward the way it moves and held at a height above the ground.
class MoveInXZMovementState : public CharacterMovementState {
  CO_OBJECT(MoveInXZMovementState, CharacterMovementState)
 public:
  float lerpSpeedStrength = 12.0f;
  float facingForce = 40.0f;
  float height = 1.0f;
  // 0 or less: no height keeping.
  float maintainHeightForce = 100.0f;
  float limitYVelocityLerpM = 22.0f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
