#pragma once
#include <string>
#include <vector>

#include "building/EnemyWave.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;
class DelayedSpawnEnemies;
class FloorHolder;
class Transform;
struct CustomFloorData;

// The custom-game part of a custom floor template, beside its FloorHolder: it swaps the template's
// spawners for its own (the elevator, all windows, each window), releases the floor's waves on their
// timers and reports the floor complete once every wave has come and gone.
class CustomGameFloor : public Behaviour {
  CO_OBJECT(CustomGameFloor, Behaviour)
 public:
  // The first waves come this long after the floor's waves are set up.
  static constexpr float kFirstWaveDelay = 3.0f;
  // A wave that found no idle spawner asks again after this long.
  static constexpr float kRetryDelay = 1.0f;

  ::FloorHolder* FloorHolder() const { return _floorHolder.get(); }
  bool IsComplete() const { return _isComplete; }
  bool IsSpawningWaves() const { return _isSpawningWaves; }
  bool HideLadders() const { return _hideLadders; }
  int NumWavesSpawned() const { return _numWavesSpawned; }
  const std::vector<EnemyWave>& PendingWaves() const { return _waves; }

  // The floor's wave list as timed waves: "Wait" entries make none, and the Wait standing right
  // before an enemy entry adds its seconds to that wave and every later one.
  static std::vector<EnemyWave> BuildWaves(const CustomFloorData& floorData);

  void SetupWavesAndStartSpawning(const CustomFloorData& floorData);
  // An idle spawner for the wave's entry point, or none when the ones there are busy. An entry
  // point this floor does not have (a wave waiting on the floor, a side without windows) enters
  // at a random place on the floor instead, with a warning.
  DelayedSpawnEnemies* FindSpawnerForEnemyWave(const EnemyWave& wave);
  std::string GetWaveDebugInfo() const;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  friend class CustomGameTestAccess;

  DelayedSpawnEnemies* AddSpawner(const std::string& name, Transform* parent, const std::vector<Transform*>& positions,
                                  CharacterMovementState* state, Vector3 velocity);
  DelayedSpawnEnemies* OnFloorSpawner(const EnemyWave& wave);
  void CheckComplete();

  bool _hideLadders = false;
  std::vector<Ref<Transform>> _windowSpawnPositions;
  bool _includeElevatorSpawner = true;
  Ref<CharacterMovementState> _windowSpawnStartState;
  Vector3 _windowSpawnVelocity{6.0f, 4.0f, 0.0f};
  Ref<CharacterMovementState> _elevatorSpawnStartState;
  Vector3 _elevatorSpawnVelocity{0.0f, 0.2f, -1.0f};

  Ref<::FloorHolder> _floorHolder;
  std::vector<Ref<DelayedSpawnEnemies>> _leftWindowSpawners;
  std::vector<Ref<DelayedSpawnEnemies>> _rightWindowSpawners;
  Ref<DelayedSpawnEnemies> _elevatorSpawner;
  Ref<DelayedSpawnEnemies> _allWindowsSpawner;
  // Where waves without an entry point on this floor come in; its one position is moved per wave.
  Ref<DelayedSpawnEnemies> _onFloorSpawner;
  Ref<Transform> _onFloorPosition;
  std::vector<Ref<DelayedSpawnEnemies>> _allSpawners;
  std::vector<EnemyWave> _waves;
  bool _isSpawningWaves = false;
  bool _isComplete = false;
  int _numWavesSpawned = 0;
};
