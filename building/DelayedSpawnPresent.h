#pragma once
#include "engine/scene/Behaviour.h"

// Drops one bonus present on its floor some seconds after a hero reaches the floor.
class DelayedSpawnPresent : public Behaviour {
  CO_OBJECT(DelayedSpawnPresent, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  bool HasSpawned() const { return _spawnedPresent; }

 private:
  float _delay = 14.0f;
  bool _spawnedPresent = false;
  bool _forceSpawnHealth = false;
  bool _onlySpawnIfSeriouslyHurt = false;
  int _floor = 0;
};
