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
  // Plays of this class so far in the run; an odd count plays the alternate next.
  static int PlayCount() { return _playCount; }
  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

 private:
  std::string _alternateAnimationName;
  static inline int _playCount = 0;
};
