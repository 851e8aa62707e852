#pragma once
#include "engine/math/Vector3.h"
#include "states/CharacterMovementState.h"

// The dodge roll: invulnerable and on the dodging layer (passing through fighters, not walls), in
// slow motion for a hero, shoving enemies aside as it comes out of the roll.
class DodgingMovementState : public CharacterMovementState {
  CO_OBJECT(DodgingMovementState, CharacterMovementState)
 public:
  float forceDodgeTime = 1.0f;
  float spinForce = 22.0f;
  float rollSpeed = 6.0f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  bool IsDodging() override { return true; }

  // A harmless Force shove away from the dodger, and a little up, on each enemy within `range` of
  // `point`.
  static void KnockAwayEnemies(CharacterMovement& character, Vector3 point, float range);

 private:
  bool _hasShovedEnemies = false;
};
