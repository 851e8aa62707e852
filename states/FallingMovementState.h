#pragma once
#include "states/CharacterMovementState.h"

// Tumbling through the air until a slow enough landing: then it ends when the body landed upright,
// gets up when it lies, or lies on (relaxes) while the stun lasts.
class FallingMovementState : public CharacterMovementState {
  CO_OBJECT(FallingMovementState, CharacterMovementState)
 public:
  float minTime = 0.0f;
  bool convertLegMovementToUpwardsMovement = false;
  Ref<CharacterMovementState> getUpState;
  Ref<CharacterMovementState> relaxState;
  bool releaseElectricity = false;
  float slowForTime = 0.0f;
  bool cannotBeInterruptedByDamage = false;
  bool repeatVocalSound = false;
  float repeatVocalDelay = 0.8f;
  float repeatVocalTriggerTime = 0.0f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  // The clip's "go limp" moment.
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
  bool CannotBeInterruptedByDamage() override { return cannotBeInterruptedByDamage; }

 private:
  void Land(CharacterMovement& character, float time);
  void NextVocalTime();
};
