// The held-object events: show, fire and aim the character's current weapon.
#include "character/CharacterMovement.h"
#include "character/CharacterWeaponVisibility.h"
#include "combat/SendAnimationMessages.h"
#include "combat/Weapon.h"
#include "engine/base/Debug.h"
#include "states/CharacterMovementState.h"

namespace {
// Gives null if the character, its weapon visibility or the weapon is missing, so callers need
// just one test.
Weapon* CurrentWeaponOf(const CharacterMovement* m) {
  const CharacterWeaponVisibility* w = m ? m->WeaponVisibility() : nullptr;
  return w ? w->CurrentWeapon() : nullptr;
}
}  // namespace

void SendAnimationMessages::ShowWeapon(int weaponType) {
  CharacterMovement* m = Character();
  if (!m) return;
  const auto type = static_cast<WeaponType>(weaponType);
  // The weapon is shown even when no movement state is running; then no state records the type.
  if (CharacterWeaponVisibility* w = m->WeaponVisibility()) w->ShowWeapon(type);
  // The running copy hides it again when it ends.
  if (CharacterMovementState* s = m->CurrentMovementState()) s->showWeaponType = type;
}

void SendAnimationMessages::FireWeapon() {
  CharacterMovement* m = Character();
  Weapon* weapon = CurrentWeaponOf(m);
  // A weapon also proves that m is set, since CurrentWeaponOf gives null for a null character; m
  // is used below without its own check for that reason.
  if (!weapon) {
    Debug::LogError("No weapon " + RunningStateName());
    return;
  }
  weapon->Fire(m);
  m->TryUseAmmo();
}

void SendAnimationMessages::StartWeaponTargetting() {
  // Having no weapon is ignored here, whereas FireWeapon logs it as an error.
  if (Weapon* w = CurrentWeaponOf(Character())) w->StartTargetting();
}

void SendAnimationMessages::StopWeaponTargetting() {
  if (Weapon* w = CurrentWeaponOf(Character())) w->StopTargetting();
}
