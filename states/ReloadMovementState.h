#pragma once
#include "states/SlowMovementMovementState.h"

// The hero's reload move: when its animation acts, hands out single units of ammunition along the
// move list from the move after the reload, skipping itself, and may grant upgraded ammunition.
class ReloadMovementState : public SlowMovementMovementState {
  CO_OBJECT(ReloadMovementState, SlowMovementMovementState)
 public:
  // Refills still to hand out; counted down on the copy.
  int reloadForMovesCount = 1;
  int upgradeForMovesCount = 0;

  void Fields(FieldVisitor& v) override;
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
};
