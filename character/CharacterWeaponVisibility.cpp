/*
 * Maps each weapon kind to a slot object and switches those objects on and off. WeaponOf is the
 * single lookup behind showing and hiding, and _currentWeapon remembers the last one shown so that
 * FireWeapon needs no kind. Both hide calls first ask KeepsItsWeapon, which blocks them while a
 * living character has an always-shown kind.
 */
#include "character/CharacterWeaponVisibility.h"

#include "character/CharacterMovement.h"
#include "combat/Weapon.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(CharacterWeaponVisibility, Behaviour) {}

// _currentWeapon and _character are not listed because they are filled in at run time.
void CharacterWeaponVisibility::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("pistol", pistol);
  v.Field("machineGun", machineGun);
  v.Field("stapler", stapler);
  v.Field("coffeeMug", coffeeMug);
  v.Field("coffeeMugDrink", coffeeMugDrink);
  v.Field("paperCupDrink", paperCupDrink);
  v.Field("redBullDrink", redBullDrink);
  v.Field("throwingKnife", throwingKnife);
  v.Field("taserGun", taserGun);
  v.Field("ninjaStar", ninjaStar);
  v.Field("hammer", hammer);
  v.Field("axe", axe);
  v.Field("deliveryBox", deliveryBox);
  v.Field("miniGun", miniGun);
  v.Field("chainSaw", chainSaw);
  v.Field("hadoken", hadoken);
  v.Field("banana", banana);
  v.Field("glueGun", glueGun);
  v.Field("mailBomb", mailBomb);
  v.Field("pistolSuicide", pistolSuicide);
  v.Field("_alwaysShowWeaponType", _alwaysShowWeaponType);
}

// There is no default case, so a compiler can warn when a new kind lacks one. None and values
// outside the enum fall through to the null return.
Weapon* CharacterWeaponVisibility::WeaponOf(WeaponType weaponType) const {
  switch (weaponType) {
    case WeaponType::Pistol: return pistol.get();
    case WeaponType::Axe: return axe.get();
    case WeaponType::MachineGun: return machineGun.get();
    case WeaponType::Stapler: return stapler.get();
    case WeaponType::CoffeeMug: return coffeeMug.get();
    case WeaponType::ThrowingKnife: return throwingKnife.get();
    case WeaponType::TaserGun: return taserGun.get();
    case WeaponType::NinjaStar: return ninjaStar.get();
    case WeaponType::Hammer: return hammer.get();
    case WeaponType::CoffeeMugDrink: return coffeeMugDrink.get();
    case WeaponType::DeliveryBox: return deliveryBox.get();
    case WeaponType::MiniGun: return miniGun.get();
    case WeaponType::Chainsaw: return chainSaw.get();
    case WeaponType::Hadoken: return hadoken.get();
    case WeaponType::Banana: return banana.get();
    case WeaponType::RedBullDrink: return redBullDrink.get();
    case WeaponType::GlueGun: return glueGun.get();
    case WeaponType::MailBomb: return mailBomb.get();
    case WeaponType::PistolSuicide: return pistolSuicide.get();
    case WeaponType::PaperCupDrink: return paperCupDrink.get();
    case WeaponType::None: break;
  }
  return nullptr;
}

// The always-shown weapon goes through ShowWeapon like any other, so it also becomes the one that
// fires.
void CharacterWeaponVisibility::Start() {
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  if (_alwaysShowWeaponType != WeaponType::None) ShowWeapon(_alwaysShowWeaponType);
}

// Looks the character up directly when Start has not cached it yet. An object without
// CharacterMovement counts as alive; once a character dies, its weapon can be hidden.
bool CharacterWeaponVisibility::KeepsItsWeapon() const {
  const CharacterMovement* c = _character ? _character.get() : GetComponent<CharacterMovement>();
  const bool alive = !c || c->IsAlive();
  return alive && _alwaysShowWeaponType != WeaponType::None;
}

// An unknown kind or empty slot changes nothing, and the previous weapon stays current. An earlier
// weapon is not hidden here: after Pistol and then Axe both objects are active, and the axe fires.
void CharacterWeaponVisibility::ShowWeapon(WeaponType weaponType) {
  Weapon* w = WeaponOf(weaponType);
  if (!w) return;
  w->gameObject()->SetActive(true);
  _currentWeapon = Ref<Weapon>(w);
}

void CharacterWeaponVisibility::HideWeapon(WeaponType weaponType) {
  if (KeepsItsWeapon()) return;
  if (Weapon* w = WeaponOf(weaponType)) w->gameObject()->SetActive(false);
  _currentWeapon = nullptr;
}

void CharacterWeaponVisibility::HideAllWeapons() {
  if (KeepsItsWeapon()) return;
  // Sweeps every slot rather than just the current one, since several may be active. The bound
  // must grow if a kind is numbered above 20; None is skipped by starting at 1.
  for (int i = 1; i <= 20; i++)
    if (Weapon* w = WeaponOf(static_cast<WeaponType>(i))) w->gameObject()->SetActive(false);
  _currentWeapon = nullptr;
}

void CharacterWeaponVisibility::FireWeapon() {
  CharacterMovement* c = _character ? _character.get() : GetComponent<CharacterMovement>();
  // With nothing shown, firing does nothing.
  if (Weapon* w = _currentWeapon.get()) w->Fire(c);
}
