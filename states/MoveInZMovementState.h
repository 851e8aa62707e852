#pragma once
#include "states/CharacterMovementState.h"

// A scripted walk to a depth: the character walks in z toward `targetZ` (and a little along x the
// way its torso faces) until it gets there, or gives up after 3 s.
class MoveInZMovementState : public CharacterMovementState {
  CO_OBJECT(MoveInZMovementState, CharacterMovementState)
 public:
  float targetZ = 0.0f;
  // Per play: +1 or -1, toward `targetZ`.
  int zDirection = 0;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

 private:
  // The walk's body passes through other fighters (set at its first step).
  bool _passingThrough = false;
};
