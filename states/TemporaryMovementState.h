#pragma once
#include "states/CharacterMovementState.h"

// A state that runs as authored for `duration` seconds, then hands control back (interruptible, no
// longer in full control) and asks itself whether to end.
class TemporaryMovementState : public CharacterMovementState {
  CO_OBJECT(TemporaryMovementState, CharacterMovementState)
 public:
  float duration = 4.0f;
  bool alwaysExitState = false;

  void Fields(FieldVisitor& v) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  // Base: ends the state when `alwaysExitState` is set.
  virtual void ConsiderExitingState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                    float time);
};
