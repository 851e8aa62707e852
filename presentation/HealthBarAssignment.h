#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Unit;

// On a boss: hands the boss's health to the boss bar once the first hero reaches its floor.
class HealthBarAssignment : public Behaviour {
  CO_OBJECT(HealthBarAssignment, Behaviour)
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<Unit> _unit;
};
