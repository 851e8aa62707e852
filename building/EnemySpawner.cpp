#include "building/EnemySpawner.h"

#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "character/CharacterMovement.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(EnemySpawner, SingletonBehaviour<EnemySpawner>) {}

void EnemySpawner::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_exitElevatorState", _exitElevatorState);
  v.Field("enemyPrefab", enemyPrefab);
  v.Field("neutralPrefabs", neutralPrefabs);
  v.Field("_spawnDelay", _spawnDelay);
}

void EnemySpawner::SpawnBonusWave(FloorHolder* floor, int count) { StartBonus(enemyPrefab, floor, count); }

void EnemySpawner::SpawnNeutralWave(FloorHolder* floor, int count) { StartBonus(neutralPrefabs, floor, count); }

void EnemySpawner::StartBonus(const std::vector<Ref<GameObject>>& prefabs, FloorHolder* floor, int count) {
  if (!floor || !floor->GetElevator()) {
    if (!_warnedNoElevator) Debug::LogWarning("enemy spawner: no floor elevator to release a wave from");
    _warnedNoElevator = true;
    return;
  }
  if (prefabs.empty() || !prefabs.front()) {
    if (!_warnedNoPrefab) Debug::LogWarning("enemy spawner: no character template for the wave");
    _warnedNoPrefab = true;
    return;
  }
  Routines::Start(SpawnBonusEnemies(prefabs.front(), Ref<FloorHolder>(floor), count), this);
}

Routine EnemySpawner::SpawnBonusEnemies(Ref<GameObject> prefab, Ref<FloorHolder> floor, int count) {
  _spawnDelay = 3.0f;
  co_yield WaitForSeconds{1.0f};
  for (int i = 0; i < count; i++) {
    Elevator* elevator = floor ? floor->GetElevator() : nullptr;
    if (!elevator || !prefab) co_return;
    Vector3 at = elevator->transform()->position();
    at.z = 2.75f;
    at.y -= 1.5f;
    GameObject* copy = Instantiate(prefab.get(), at, transform()->rotation());
    CharacterMovement* m = copy ? copy->GetComponent<CharacterMovement>() : nullptr;
    if (m && _exitElevatorState) m->PlayMovementState(_exitElevatorState.get(), false);
    co_yield WaitForSeconds{0.5f};
  }
}
