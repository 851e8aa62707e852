/*
 * Hands each member of a scripted wave to the field visitor under the member's own name.
 */
#include "building/EnemyWaveData.h"

#include "engine/scene/GameObject.h"

void EnemyWaveData::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("count", count);
  v.Field("whileNormalizedHealthAbove", whileNormalizedHealthAbove);
  v.Field("whileNormalizedHealthBelow", whileNormalizedHealthBelow);
  v.Field("delay", delay);
  v.Field("enemyPrefabs", enemyPrefabs);
}
