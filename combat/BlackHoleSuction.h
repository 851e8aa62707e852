#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Collider;
class Health;

// A hero's black hole: catches the enemies near it on the hero's floor, holds them weightless and
// pulls them in until it goes away, then lets them fall with fragile heads.
class BlackHoleSuction : public Behaviour {
  CO_OBJECT(BlackHoleSuction, Behaviour)
 public:
  std::vector<Ref<Health>> alreadyHitHealths;
  int floor = 0;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void SuckEnemies(CharacterMovement* character, Vector3 worldPoint, float range, float force);

 private:
  bool IsCaught(const Health* h) const;
  std::vector<Collider*> _overlaps;
};
