#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// Drops copies of an object at a rate across its width, aiming more and more at the heroes.
class ThingSpawner : public Behaviour {
  CO_OBJECT(ThingSpawner, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  float AimForHeroAmount() const { return _aimForHeroAmount; }

  void Update() override;

 private:
  friend class PropsTestAccess;
  float _spawnRate = 2.0f;
  float _spawnCounter = 0.0f;
  Ref<GameObject> _thing;
  float _xRange = 9.0f;
  float _aimForHeroIncrease = 0.15f;
  float _aimForHeroAmount = 0.0f;
};
