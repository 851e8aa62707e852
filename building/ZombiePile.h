/*
 * Holds the state that takes a pile from spawning to waking: settings read through Fields, grid
 * counters moved on by SpawnZombie, and two flags that Update sets and does not clear.
 */
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
class EffectSoundBank;
class GameObject;
class Transform;

// A heap of lying zombies, built row by row, that get up one by one (newest first) once the hero
// comes near its floor.
class ZombiePile : public Behaviour {
  CO_OBJECT(ZombiePile, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  int SpawnCount() const { return _spawnCount; }
  // An entry whose zombie no longer exists still counts until WakeUpLast removes it.
  int LyingCount() const { return static_cast<int>(_zombies.size()); }
  bool IsWakingZombiesUp() const { return _wakingZombiesUp; }
  // Stays false when waking begins before the last row is complete.
  bool HasFinishedSpawning() const { return _finishedSpawning; }

  void Start() override;
  void Update() override;

 private:
  friend class PropsTestAccess;
  void SpawnZombie();
  // Needs a non-empty _zombies, which Update checks before the call.
  void WakeUpLast();
  static void SwitchAI(CharacterMovement* zombie, bool on);

  float _xRange = 2.0f;
  float _xInterval = 0.5f;
  float _spawnRate = 0.2f;
  int _rows = 2;
  float _wakeUpDelay = 0.4f;
  int _spawnXCount = 0;
  int _spawnRowCount = 0;
  int _spawnCount = 0;
  // Optional marker moved to each spawn point; it supplies the z and the base rotation. Without it
  // the pile's own z and no base rotation are used.
  Ref<Transform> _spawnTarget;
  std::vector<Ref<GameObject>> _zombiePrefabs;
  Ref<CharacterMovementState> _zombieState;
  Ref<CharacterMovementState> _getUpState;
  Ref<EffectSoundBank> _getUpSound;
  Ref<CharacterMovement> _justSpawned;
  // Times the spawns first and, once waking starts, the wake-ups.
  float _counter = 0.0f;
  bool _finishedSpawning = false;
  int _checkFloorOffset = 0;
  int _floorNumber = -100;
  bool _wakingZombiesUp = false;
  Quaternion _startRotation = Quaternion::identity;
  std::vector<Ref<CharacterMovement>> _zombies;
};
