#pragma once
#include "engine/scene/Behaviour.h"

// A move's ammunition record kept beside a weapon; a maximum of 0 means unlimited.
class Ammo : public Behaviour {
  CO_OBJECT(Ammo, Behaviour)
 public:
  int currentAmmo = 0;
  int maxAmmo = 0;
  bool isGun = false;

  void Fields(FieldVisitor& v) override;
  bool HasAmmo() const;
};
