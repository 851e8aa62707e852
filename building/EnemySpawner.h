#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class CharacterMovementState;
class FloorHolder;
class GameObject;
class Routine;

// Releases waves of characters out of a floor's elevator. So far the bonus waves that moves and
// rewards ask for; the endless waves come with the building's enemy waves.
class EnemySpawner : public SingletonBehaviour<EnemySpawner> {
  CO_OBJECT(EnemySpawner, SingletonBehaviour<EnemySpawner>)
 public:
  // Only the first entry of each list is used.
  std::vector<Ref<GameObject>> enemyPrefab;
  std::vector<Ref<GameObject>> neutralPrefabs;

  void Fields(FieldVisitor& v) override;

  // `count` plain enemies, or neutral workers, out of the floor's elevator, 0.5 s apart after a
  // second. A floor without an elevator (or none) releases nothing and says so once.
  void SpawnBonusWave(FloorHolder* floor, int count);
  void SpawnNeutralWave(FloorHolder* floor, int count);

 private:
  // Played by each released character as it steps out.
  Ref<CharacterMovementState> _exitElevatorState;
  // Seconds before the next endless wave may start.
  float _spawnDelay = 1.0f;
  void StartBonus(const std::vector<Ref<GameObject>>& prefabs, FloorHolder* floor, int count);
  Routine SpawnBonusEnemies(Ref<GameObject> prefab, Ref<FloorHolder> floor, int count);

  bool _warnedNoElevator = false;
  bool _warnedNoPrefab = false;
};
