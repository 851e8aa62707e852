#pragma once
#include <string>

#include "states/SlowMovementMovementState.h"

// A move whose every second play uses `_alternateAnimationName`. The count is one for the whole run
// of the program, shared by every character and every state of this class.
class AlternatingAnimationMovementState : public SlowMovementMovementState {
  CO_OBJECT(AlternatingAnimationMovementState, SlowMovementMovementState)
 public:
  std::string _alternateAnimationName;
  static inline int _playCount = 0;
  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

  void Fields(FieldVisitor& v) override;
  void CopyValues(const CharacterMovementState& source) override;
  void PlayAnimation(CharacterMovement& character, CharacterPhysics& physics) override;
};
