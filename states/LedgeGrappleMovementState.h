#pragma once
#include "states/MobileMovementState.h"

// Hanging on a ledge: while the character faces it and holds toward it, the hands near the top
// pull the body up and over.
class LedgeGrappleMovementState : public MobileMovementState {
  CO_OBJECT(LedgeGrappleMovementState, MobileMovementState)
 public:
  int climbingDirection = 0;

  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

 private:
  // The jump press that started the grapple is still being read; it must not end it again.
  bool _entryJumpPress = false;
};
