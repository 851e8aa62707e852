#pragma once
#include <string>
#include <vector>

#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"

class GameObject;

// One wave of a scripted fight, chosen while the watched health fraction lies in its window; its
// templates are used in turn, and `delay` is the rest after its last enemy appeared.
struct EnemyWaveData {
  std::string name = "Wave1";
  int count = 4;
  float whileNormalizedHealthAbove = 0.5f;
  float whileNormalizedHealthBelow = 1.0f;
  float delay = 0.0f;
  std::vector<Ref<GameObject>> enemyPrefabs;

  void Fields(FieldVisitor& v);
};
