#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Ammo;

// A player's per-move ammunition list. Kept for the saved layout; nothing fills or reads it yet.
class PlayerAmmoManager : public Behaviour {
  CO_OBJECT(PlayerAmmoManager, Behaviour)
 public:
  std::vector<Ref<Ammo>> moveAmmo;

  void Fields(FieldVisitor& v) override;
  void SetUpPlayerAmmo() {}
};
