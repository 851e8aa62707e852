#pragma once
#include <string>

#include "states/SlowMovementMovementState.h"

// A move with its own animation for each facing: the base animation facing right, `leftStateName`
// facing left.
class AlternateLeftRightMovementState : public SlowMovementMovementState {
  CO_OBJECT(AlternateLeftRightMovementState, SlowMovementMovementState)
 public:
  std::string leftStateName;

  void Fields(FieldVisitor& v) override;
  void PlayAnimation(CharacterMovement& character, CharacterPhysics& physics) override;
};
