#pragma once
#include "states/SlowMovementMovementState.h"

// The double-damage power move: when its animation acts, opens the player's double-damage window for
// `numberOfMoves` and gives the hero `healing` hit points (a negative amount takes them).
class DamageIncreaseMovementState : public SlowMovementMovementState {
  CO_OBJECT(DamageIncreaseMovementState, SlowMovementMovementState)
 public:
  int numberOfMoves = 1;
  int healing = 0;

  void Fields(FieldVisitor& v) override;
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
};
