/*
 * Looks up the weapon once on entry and keeps it for the play, so the shot in PerformAction
 * depends on EnterState having run first. The state times itself out and does not wait for the
 * shot.
 */
#include "states/FireGunMovementState.h"

#include "character/CharacterMovement.h"
#include "character/CharacterWeaponVisibility.h"
#include "combat/Weapon.h"
#include "engine/base/Debug.h"

CO_REGISTER(FireGunMovementState, CharacterMovementState) {}

void FireGunMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  _weapon = Ref<Weapon>(character.GetComponentInChildren<Weapon>(true));
  // Without a weapon no pistol is shown, yet the state plays on until its time is up and the
  // action only logs an error.
  if (!_weapon) return;
  if (CharacterWeaponVisibility* w = character.WeaponVisibility()) w->ShowWeapon(WeaponType::Pistol);
}

void FireGunMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  if (time > 0.25f) character.ExitState();
}

void FireGunMovementState::PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                                         AnimationMessageData* data) {
  CharacterMovementState::PerformAction(character, physics, actionCount, data);
  if (Weapon* w = _weapon.get()) {
    w->Fire(&character);
    return;
  }
  Debug::LogError("No weapon found");
}
