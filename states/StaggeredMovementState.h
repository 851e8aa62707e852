#pragma once
#include "states/CharacterMovementState.h"

// A stumble: the horizontal speed is damped for a moment; a stumble that leaves the ground turns
// into a fall, otherwise it ends after its time.
class StaggeredMovementState : public CharacterMovementState {
  CO_OBJECT(StaggeredMovementState, CharacterMovementState)
 public:
  float staggeredDuration = 0.6f;
  float dampeningLerpM = 8.0f;
  float dampeningDuration = 0.4f;
  Ref<CharacterMovementState> fallState;

  void Fields(FieldVisitor& v) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
