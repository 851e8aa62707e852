#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"

class CharacterMovementState;
class Elevator;
class EnemySpawnPoint;
class FloorHolder;
class GameObject;
class Routine;

// Keeps a run busy: a new wave walks out of the elevators near the camera whenever at most three
// enemies are left, growing from three plain enemies to mixed groups with a ranged and a big enemy
// on a fixed schedule of wave numbers. Also releases bonus waves out of one floor's elevator on
// request.
class EnemySpawner : public SingletonBehaviour<EnemySpawner> {
  CO_OBJECT(EnemySpawner, SingletonBehaviour<EnemySpawner>)
 public:
  // Whether wave number `wave` (counted from 1) has a ranged enemy, and a big one.
  static bool HasRangedSlot(int wave);
  static bool HasBigSlot(int wave);

  void Fields(FieldVisitor& v) override;
  void Update() override;

  void RegisterSpawnPoint(EnemySpawnPoint* spawnPoint);
  // `count` plain enemies, or neutral workers, out of the floor's elevator, 0.5 s apart after a
  // second. A floor without an elevator (or none) releases nothing and says so once.
  void SpawnBonusWave(FloorHolder* floor, int count);
  void SpawnNeutralWave(FloorHolder* floor, int count);

  // The live points not at a level exit, within 6.5 of the camera's height and not beside the
  // heroes (within 6 along x and 2 along y of their centre), in registration order.
  std::vector<EnemySpawnPoint*> GetAvailableSpawnPoints();
  // Drops the points whose floors were destroyed.
  void ClearSpawnPoints();
  Routine SpawnMoreEnemies();
  Routine SpawnBonusEnemies(Ref<GameObject> enemyPrefab, Ref<FloorHolder> floor, int count);

  // The height below which nothing holds a fighter up: the base of the building's lowest live
  // floor, or of the one over it once the floor below (whose ceiling is its ground) was taken down.
  // No live floor: none (minus infinity).
  static float LowestGroundY(const std::vector<Ref<FloorHolder>>& floors);
  // Every fighter but the heroes and bosses more than a metre under that ground leaves the game.
  void RemoveFallenUnits();

  int CurrentWave() const { return _currentWave; }
  int WavesPastPromotion() const { return _wavesPastPromotion; }
  float SpawnDelay() const { return _spawnDelay; }
  const std::vector<Ref<EnemySpawnPoint>>& SpawnPoints() const { return spawnPoints; }

 private:
  friend class EnemySpawnerAccess;

  void StartBonus(const std::vector<Ref<GameObject>>& prefabs, FloorHolder* floor, int count);
  GameObject* FirstOf(const std::vector<Ref<GameObject>>& prefabs);

  // Enemies still to release in the running wave.
  int _enemyCount = 0;
  // Wave sizes from wave 6 on: from x up to but not including y (each rounded).
  Vector2 _enemyCountRange{3, 6};
  Vector2 _waveRange;
  // Played by each bonus enemy as it steps out of the elevator.
  Ref<CharacterMovementState> _exitElevatorState;
  int _currentWave = 0;
  // Waves started in a row while a promotion door stays open.
  int _wavesPastPromotion = 0;
  // Only the first entry of each list is used.
  std::vector<Ref<GameObject>> enemyPrefab;
  std::vector<Ref<GameObject>> enemyRangedPrefab;
  std::vector<Ref<GameObject>> enemyToughGuyPrefab;
  std::vector<Ref<GameObject>> neutralPrefabs;
  std::vector<Ref<EnemySpawnPoint>> spawnPoints;
  std::vector<Ref<Elevator>> elevators;
  // Seconds before the next wave may start.
  float _spawnDelay = 1.0f;
  // Scaled seconds until the next look for fallen fighters.
  float _fallenCheck = 0.0f;

  bool _warnedNoElevator = false;
  bool _warnedNoPrefab = false;
};
