/*
 * Clones the enemy template once, on Start, with this object's transform as the parent; an unset
 * template gives a warning with the object's name, and nothing is spawned.
 */
#include "states/SpawnEnemyTest.h"

#include "building/FloorInfo.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(SpawnEnemyTest, Behaviour) {}

void SpawnEnemyTest::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("enemy", enemy);
  v.Field("floorInfo", floorInfo);
}

void SpawnEnemyTest::Start() {
  GameObject* original = enemy.get();
  if (!original) {
    Debug::LogWarning("spawn enemy test: no enemy template on " + gameObject()->name());
    return;
  }
  Instantiate(original, transform());
}
