/*
 * Registers the component and visits its ammunition list after the base fields.
 */
#include "combat/PlayerAmmoManager.h"

#include "combat/Ammo.h"
#include "engine/base/FieldVisitor.h"

CO_REGISTER(PlayerAmmoManager, Behaviour) {}

void PlayerAmmoManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("moveAmmo", moveAmmo);
}
