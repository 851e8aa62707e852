#pragma once
#include "states/CharacterMovementState.h"

// A thrown or summoned character: rises with gravity off, stops at a height, turns towards the hero,
// lines up with the play plane and dives at the hero.
class HumanProjectileMovementState : public CharacterMovementState {
  CO_OBJECT(HumanProjectileMovementState, CharacterMovementState)
 public:
  float humanProjectileSpeed = 15.0f;
  float startAdjustingHeight = 3.0f;
  float facingForce = 0.3f;
  // Authored, but every copy rises at the default.
  float riseSpeed = 5.0f;
  Ref<CharacterMovementState> diveState;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  // Gravity comes back here too, so a projectile replaced before its dive does not float on.
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

  bool HasRisen() const { return _hasRisen; }

 protected:
  void NotCopied(FieldCopy::Names& names) const override;

 private:
  void Dive(CharacterMovement& character, Vector3 towardsHero);
  bool _hasRisen = false;
};
