#include "building/DelayedSpawnEnemies.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(DelayedSpawnEnemies, Behaviour) {}

void DelayedSpawnEnemies::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_delay", _delay);
  v.Field("_enemyCount", _enemyCount);
}
