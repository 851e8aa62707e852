#pragma once
#include "building/SpawnLocationType.h"
#include "engine/base/Ref.h"

class EnemyType;

// One wave of a custom game, ready to release: after `delay` seconds from the start of the floor's
// waves, `enemyCount` enemies of the kind enter at the location.
struct EnemyWave {
  float delay = 0.0f;
  Ref<EnemyType> enemyType;
  int enemyCount = 0;
  SpawnLocationType spawnLocationType = SpawnLocationType::Random;
};
