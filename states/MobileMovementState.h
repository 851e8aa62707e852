#pragma once
#include "states/CharacterMovementState.h"

// The ordinary run: steers the torso's velocity toward the run speed along the held direction (more
// slowly and lifted when running uphill), and brakes when no direction is held. The joints and the
// balance forces carry the rest of the body along.
class MobileMovementState : public CharacterMovementState {
  CO_OBJECT(MobileMovementState, CharacterMovementState)
 public:
  float lerpSpeedStrength = 12.0f;

  void Fields(FieldVisitor& v) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

  void LerpToVelocity(CharacterMovement& character, float velocityX);
  void LerpToVelocity(CharacterMovement& character, Vector3 velocity);
};
