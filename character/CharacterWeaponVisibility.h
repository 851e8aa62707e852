#pragma once
#include "character/WeaponType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Weapon;

// The held objects in a fighter's hand, one slot per kind: shows the one a state or an animation
// event asks for, hides it again, and fires the one shown last.
class CharacterWeaponVisibility : public Behaviour {
  CO_OBJECT(CharacterWeaponVisibility, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void SetAlwaysShowWeaponType(WeaponType type) { _alwaysShowWeaponType = type; }

  Weapon* CurrentWeapon() const { return _currentWeapon.get(); }
  // The slot of a kind; none for None, a value outside the kinds or an empty slot.
  Weapon* WeaponOf(WeaponType weaponType) const;
  void ShowWeapon(WeaponType weaponType);
  void HideWeapon(WeaponType weaponType);
  void HideAllWeapons();
  void FireWeapon();

  void Start() override;

 private:
  Ref<Weapon> pistol, machineGun, stapler, coffeeMug, coffeeMugDrink, paperCupDrink, redBullDrink, throwingKnife,
      taserGun, ninjaStar, hammer, axe, deliveryBox, miniGun, chainSaw, hadoken, banana, glueGun, mailBomb,
      pistolSuicide;
  Ref<Weapon> _currentWeapon;
  Ref<CharacterMovement> _character;
  WeaponType _alwaysShowWeaponType = WeaponType::None;

  // A living character with an always-shown object keeps it.
  bool KeepsItsWeapon() const;
};
