#pragma once
#include "states/CharacterMovementState.h"

// Holds still for a moment, then shoots off head first along the way it was moving, with a fragile
// head, and tumbles at the end.
class HumanBulletMovementState : public CharacterMovementState {
  CO_OBJECT(HumanBulletMovementState, CharacterMovementState)
 public:
  float facingForce = 100.0f;
  float duration = 0.5f;
  float launchTime = 0.3f;
  float launchSpeed = 5.0f;
  Ref<EffectSoundBank> launchSound;
  Vector3 direction;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

  bool HasLaunched() const { return _hasLaunched; }

 private:
  bool _hasLaunched = false;
};
