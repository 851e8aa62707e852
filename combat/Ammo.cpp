/*
 * Holds a weapon's ammunition count and its usability test.
 */
#include "combat/Ammo.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(Ammo, Behaviour) {}

void Ammo::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("currentAmmo", currentAmmo);
  v.Field("maxAmmo", maxAmmo);
  v.Field("isGun", isGun);
}

// With a maximum of 6, 1 passes and 0 fails.
bool Ammo::HasAmmo() const { return maxAmmo == 0 || (currentAmmo >= 1 && maxAmmo > 0); }
