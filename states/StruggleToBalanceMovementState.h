#pragma once
#include "states/MobileMovementState.h"

// Runs on as the ordinary run does while the legs lose their drive (all of it after about 1.4 s).
class StruggleToBalanceMovementState : public MobileMovementState {
  CO_OBJECT(StruggleToBalanceMovementState, MobileMovementState)
 public:
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
};
