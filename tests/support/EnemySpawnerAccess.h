/*
 * Writes an EnemySpawner's templates, exit state, count range, wave and delay directly into its
 * fields, without calling the spawner, and reads back its enemy count.
 */
#pragma once
// The spawner's authored templates and counters, set by tests as a scene would author them.
#include <vector>

#include "building/EnemySpawner.h"
#include "engine/scene/GameObject.h"
#include "states/CharacterMovementState.h"

class EnemySpawnerAccess {
 public:
  // An omitted ranged or big template is still stored, as a null reference that replaces what was
  // there. An omitted neutral one falls back to `plain`.
  static void SetTemplates(EnemySpawner* s, GameObject* plain, GameObject* ranged = nullptr, GameObject* big = nullptr,
                           GameObject* neutral = nullptr) {
    s->enemyPrefab = {Ref<GameObject>(plain)};
    s->enemyRangedPrefab = {Ref<GameObject>(ranged)};
    s->enemyToughGuyPrefab = {Ref<GameObject>(big)};
    s->neutralPrefabs = {Ref<GameObject>(neutral ? neutral : plain)};
  }
  static void SetExitState(EnemySpawner* s, CharacterMovementState* state) {
    s->_exitElevatorState = Ref<CharacterMovementState>(state);
  }
  static void SetCountRange(EnemySpawner* s, float x, float y) { s->_enemyCountRange = Vector2(x, y); }
  static void SetCurrentWave(EnemySpawner* s, int wave) { s->_currentWave = wave; }
  static void SetSpawnDelay(EnemySpawner* s, float delay) { s->_spawnDelay = delay; }
  static int EnemyCount(const EnemySpawner* s) { return s->_enemyCount; }
};
