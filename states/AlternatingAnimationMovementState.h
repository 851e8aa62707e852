#pragma once
#include <string>

#include "states/SlowMovementMovementState.h"

// A move whose every second play uses `_alternateAnimationName`. The count is one for the whole run
// of the program, shared by every character and every state of this class.
class AlternatingAnimationMovementState : public SlowMovementMovementState {
  CO_OBJECT(AlternatingAnimationMovementState, SlowMovementMovementState)
 public:
  void Fields(FieldVisitor& v) override;
  void PlayAnimation(CharacterMovement& character, CharacterPhysics& physics) override;
  // The count outlives scenes: back to the first play.
  static void ResetForTests() { _playCount = 0; }

 private:
  std::string _alternateAnimationName;
  static inline int _playCount = 0;
};
