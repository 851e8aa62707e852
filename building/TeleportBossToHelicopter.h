#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Health;

// Watches a boss once the hero has reached its floor and hands it to the scene's helicopter when it
// drops below or out of the visible area.
class TeleportBossToHelicopter : public Behaviour {
  CO_OBJECT(TeleportBossToHelicopter, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  bool HeroHasReachedBoss() const { return _heroHasReachedBoss; }

  void Start() override;
  void Update() override;

 private:
  friend class PropsTestAccess;
  void Check();

  float _checkCounter = 0.0f;
  Ref<CharacterMovement> _character;
  Ref<Health> _health;
  // Below 0: the floor the boss stands on at its first frame (a boss placed in a floor template).
  int _bossFloor = -1;
  bool _heroHasReachedBoss = false;
};
