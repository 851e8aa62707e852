#pragma once
#include "states/CharacterMovementState.h"

// A move that brakes the torso for its first `slowForTime` seconds, so that a move started at a run
// does not slide. It does not end by itself: its animation or the driver ends it.
class SlowMovementMovementState : public CharacterMovementState {
  CO_OBJECT(SlowMovementMovementState, CharacterMovementState)
 public:
  float slowForTime = 0.3f;
  // Braking rate per second; above 1 / dt the velocity flips in each braked step.
  float slowAmount = 20.0f;

  void Fields(FieldVisitor& v) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
