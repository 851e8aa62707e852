#pragma once
#include "states/TemporaryMovementState.h"

// The victim's side of a force choke: hangs strangled, may go limp and fall over once, and when its
// time is up gets up from lying or hands control back.
class ChokingMovementState : public TemporaryMovementState {
  CO_OBJECT(ChokingMovementState, TemporaryMovementState)
 public:
  float chanceToFallOver = 0.5f;
  float tryFallOverTime = 1.8f;
  Ref<CharacterMovementState> getUpState;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ConsiderExitingState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                            float time) override;

 private:
  bool _hasTriedToFallOver = false;
};
