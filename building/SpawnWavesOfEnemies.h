#pragma once
#include <vector>

#include "building/EnemyWaveData.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;
class Elevator;
class Health;
class Transform;

// A boss fight's henchmen: once the hero stands on this floor, waves are released while the watched
// character lives, each wave picked from those whose health window holds the watched health.
class SpawnWavesOfEnemies : public Behaviour {
  CO_OBJECT(SpawnWavesOfEnemies, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  int WaveCount() const { return _waveCount; }
  const EnemyWaveData* CurrentWave() const { return _hasWave ? &_currentWave : nullptr; }
  bool IsSpawning() const { return _isSpawning; }

  void Start() override;
  void Update() override;

 private:
  friend class PropsTestAccess;
  void ChooseNextWave();
  void Release();

  Ref<Health> _untilDead;
  float _delay = 1.0f;
  Ref<Elevator> _spawnOutElevator;
  std::vector<EnemyWaveData> _enemyWaves;
  float _spawnRate = 0.5f;
  std::vector<Ref<Transform>> _spawnPositions;
  Ref<CharacterMovementState> _playStartState;
  Vector3 _startVelocity;
  int _spawnCount = 0;
  bool _isSpawning = false;
  float _spawnCounter = 0.0f;
  int _waveCount = 0;
  EnemyWaveData _currentWave;
  bool _hasWave = false;
  int _floor = 0;
};
