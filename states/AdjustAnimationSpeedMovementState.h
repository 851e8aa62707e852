#pragma once
#include "states/SlowMovementMovementState.h"

// Plays its animation at a chosen speed (with a random spread and extra speed on the harder
// difficulty levels), and puts the animator back to speed 1 when it ends.
class AdjustAnimationSpeedMovementState : public SlowMovementMovementState {
  CO_OBJECT(AdjustAnimationSpeedMovementState, SlowMovementMovementState)
 public:
  float speedM = 1.0f;
  float randomVarSpeedM = 0.0f;
  float difficulty1AdditionalSpeedM = 0.0f;
  float difficulty2AdditionalSpeedM = 0.0f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
