#pragma once
#include "states/CharacterMovementState.h"

// Limp while the stun lasts; when it is over, tumbles on when the body still flies, gets up when it
// lies on the ground, and otherwise ends.
class StunnedMovementState : public CharacterMovementState {
  CO_OBJECT(StunnedMovementState, CharacterMovementState)
 public:
  Ref<CharacterMovementState> tumbleState;
  Ref<CharacterMovementState> getUpState;

  void Fields(FieldVisitor& v) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  bool ShouldDamageOnCollision() override { return true; }

 protected:
  void StunEnd(CharacterMovement& character);
};
