#pragma once
#include "states/CharacterMovementState.h"

// Playing dead: the body settles and is frozen where it lies; an enemy with a target gets up.
class FakeDeathMovementState : public CharacterMovementState {
  CO_OBJECT(FakeDeathMovementState, CharacterMovementState)
 public:
  Ref<CharacterMovementState> getUpState;
  float slowForTime = 0.0f;
  float slowM = 10.0f;
  bool cannotBeInterruptedByDamage = false;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  bool CannotBeInterruptedByDamage() override { return cannotBeInterruptedByDamage; }

 private:
  bool _frozen = false;
};
