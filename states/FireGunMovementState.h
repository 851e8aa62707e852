#pragma once
#include "engine/base/Ref.h"
#include "states/CharacterMovementState.h"

class Weapon;

// A gun shot: shows the pistol on entry, fires the character's first held weapon when the
// animation acts, and ends after a quarter of a second.
class FireGunMovementState : public CharacterMovementState {
  CO_OBJECT(FireGunMovementState, CharacterMovementState)
 public:
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;

 private:
  // Per play: the weapon found in the character.
  Ref<Weapon> _weapon;
};
