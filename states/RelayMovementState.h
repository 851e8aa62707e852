#pragma once
#include "engine/base/Ref.h"
#include "states/SlowMovementMovementState.h"

// Brakes, then after `duration` plays `nextState` in its place, keeping the move-list index.
class RelayMovementState : public SlowMovementMovementState {
  CO_OBJECT(RelayMovementState, SlowMovementMovementState)
 public:
  float duration = 0.3f;
  Ref<CharacterMovementState> nextState;

  void Fields(FieldVisitor& v) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
