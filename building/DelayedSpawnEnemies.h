#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;
class Elevator;
class GameObject;
class Transform;

// Releases a group of enemies a little after a hero reaches its floor, optionally out of an
// elevator whose doors it holds open. The floor's elevator stays shut until it has finished.
class DelayedSpawnEnemies : public Behaviour {
  CO_OBJECT(DelayedSpawnEnemies, Behaviour)
 public:
  // Switched off, or past its delay with every enemy released.
  bool HasFinished() const { return !enabled() || (_delay <= 0.0f && _spawnCount >= _enemyCount); }
  bool IsSpawning() const { return _isSpawning; }
  int SpawnCount() const { return _spawnCount; }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // A custom floor's spawner: it idles, finished, until restarted for a wave.
  void SetupForCustomGame(const std::vector<Transform*>& spawnPositions, Elevator* spawnOutElevator,
                          CharacterMovementState* playStartState, Vector3 startVelocity);
  void ChangePropertiesAndRespawn(float delay, int enemyCount, GameObject* enemyPrefab);

 private:
  float _delay = 1.0f;
  int _enemyCount = 4;
  Ref<Elevator> _spawnOutElevator;
  std::vector<Ref<GameObject>> _enemyPrefabs;
  float _spawnRate = 0.5f;
  std::vector<Ref<Transform>> _spawnPositions;
  Ref<CharacterMovementState> _playStartState;
  Vector3 _startVelocity;
  bool _onlySpawnOnHeroFloor = true;
  int _spawnCount = 0;
  bool _isSpawning = false;
  float _spawnCounter = 0.0f;
  int _requireDifficulty = 0;
  int _floor = 0;
  Ref<Elevator> _elevator;

  void HoldElevatorShut() const;
  bool HeroOnFloor() const;
  void SpawnOne();
};
