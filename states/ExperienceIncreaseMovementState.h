#pragma once
#include "states/SlowMovementMovementState.h"

// The double-experience power move: when its animation acts, the next `numberOfDeaths` experience
// gains (one per killed enemy) are doubled.
class ExperienceIncreaseMovementState : public SlowMovementMovementState {
  CO_OBJECT(ExperienceIncreaseMovementState, SlowMovementMovementState)
 public:
  int numberOfDeaths = 1;

  void Fields(FieldVisitor& v) override;
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
};
