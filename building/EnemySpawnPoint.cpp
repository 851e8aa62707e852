/*
 * Exposes the elevator as a named field and, on Start, adds the point to the spawner's list if a
 * spawner exists.
 */
#include "building/EnemySpawnPoint.h"

#include "building/Elevator.h"
#include "building/EnemySpawner.h"
#include "engine/base/FieldVisitor.h"

CO_REGISTER(EnemySpawnPoint, Behaviour) {}

void EnemySpawnPoint::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_elevator", _elevator);
}

void EnemySpawnPoint::Start() {
  if (auto* spawner = EnemySpawner::Instance()) spawner->RegisterSpawnPoint(this);
}
