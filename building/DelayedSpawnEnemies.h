#pragma once
#include "engine/scene/Behaviour.h"

// A spawner that releases a floor's enemies after a delay. The releasing itself comes with the
// floor's triggers; the floor already asks whether each of its spawners has finished.
class DelayedSpawnEnemies : public Behaviour {
  CO_OBJECT(DelayedSpawnEnemies, Behaviour)
 public:
  // Switched off, or past its delay with every enemy released.
  bool HasFinished() const { return !enabled() || (_delay <= 0.0f && _spawnCount >= _enemyCount); }

  void Fields(FieldVisitor& v) override;

 private:
  float _delay = 1.0f;
  int _enemyCount = 4;
  int _spawnCount = 0;
};
