/*
 * Steps through waiting for a living hero on this floor, counting down a delay, and releasing one
 * wave at a time. ChooseNextWave picks a wave when the delay runs out, and Release spawns its
 * members and sets the delay before the next. Once started, spawning no longer depends on where
 * the hero is. It ends when a choice finds the watched character dead or gone.
 */
#include "building/SpawnWavesOfEnemies.h"

#include <cmath>

#include "building/Elevator.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(SpawnWavesOfEnemies, Behaviour) {}

namespace {
constexpr float kHeroCheckInterval = 0.2f;
}  // namespace

void SpawnWavesOfEnemies::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_untilDead", _untilDead);
  v.Field("_delay", _delay);
  v.Field("_spawnOutElevator", _spawnOutElevator);
  v.Field("_enemyWaves", _enemyWaves);
  v.Field("_spawnRate", _spawnRate);
  v.Field("_spawnPositions", _spawnPositions);
  v.Field("_playStartState", _playStartState);
  v.Field("_startVelocity", _startVelocity);
}

void SpawnWavesOfEnemies::Start() { _floor = static_cast<int>(std::floor((transform()->position().y + 0.1f) * 0.25f)); }

void SpawnWavesOfEnemies::Update() {
  const float dt = Time::deltaTime();
  if (!_isSpawning) {
    // The same counter times the hero checks here and the gaps between releases later;
    // ChooseNextWave zeroes it in between.
    _spawnCounter += dt;
    while (_spawnCounter >= kHeroCheckInterval) {
      _spawnCounter -= kHeroCheckInterval;
      auto* units = UnitManager::Instance();
      const Unit* hero = units ? units->GetHero() : nullptr;
      if (hero && hero->Floor() == _floor && hero->IsAlive()) _isSpawning = true;
    }
    return;
  }
  if (_delay > 0.0f) {
    _delay -= dt;
    if (_delay <= 0.0f) ChooseNextWave();
    return;
  }
  if (_hasWave && _spawnCount < _currentWave.count) {
    _spawnCounter += dt;
    if (_spawnCounter >= _spawnRate) {
      // Subtracting keeps the remainder, so the average rate holds: at a rate of 0.5, a count of
      // 0.52 carries 0.02 over.
      _spawnCounter -= _spawnRate;
      Release();
    }
    return;
  }
  // Reached when no delay is left and nothing remains to release, as after a wave with a count or
  // delay of 0; the short delay leads to another choice.
  if (_untilDead && _untilDead->IsAlive()) _delay = 0.5f;
}

void SpawnWavesOfEnemies::ChooseNextWave() {
  Health* watched = _untilDead.get();
  const bool alive = watched && watched->IsAlive();
  std::vector<const EnemyWaveData*> candidates;
  if (alive) {
    const float h = watched->NormalizedHealth();
    for (const EnemyWaveData& wave : _enemyWaves)
      if (h >= wave.whileNormalizedHealthAbove && h <= wave.whileNormalizedHealthBelow) candidates.push_back(&wave);
  }
  if (candidates.empty()) {
    // A dead or missing target stops the component; a living one outside every health window is
    // looked at again in a second.
    if (!alive) SetEnabled(false);
    else _delay = 1.0f;
    return;
  }
  // The running total indexes the current candidates, so waves sharing a window take turns: with 2
  // candidates and 3 waves already chosen, 3 % 2 picks the second.
  _currentWave = *candidates[static_cast<size_t>(_waveCount) % candidates.size()];
  _hasWave = true;
  _spawnCount = 0;
  _spawnCounter = 0.0f;
  _waveCount++;
  if (Elevator* elevator = _spawnOutElevator.get()) elevator->HoldDoorsOpen(false);
}

void SpawnWavesOfEnemies::Release() {
  const std::vector<Ref<GameObject>>& templates = _currentWave.enemyPrefabs;
  const size_t i = static_cast<size_t>(_spawnCount);
  GameObject* original = templates.empty() ? nullptr : templates[i % templates.size()].get();
  Transform* at = _spawnPositions.empty() ? nullptr : _spawnPositions[i % _spawnPositions.size()].get();
  if (original && at) {
    const Vector3 position = at->position();
    GameObject* copy = Instantiate(original, position, Quaternion::identity, transform()->parent());
    if (CharacterMovement* character = copy ? copy->GetComponent<CharacterMovement>() : nullptr) {
      if (CharacterMovementState* state = _playStartState.get()) character->PlayMovementState(state, false);
      if (_startVelocity.magnitude() > 0.1f) {
        Vector3 launch = _startVelocity;
        // A positive x speed is turned towards x = 0: spawned at x = -5 with speed 3, the launch
        // is +3.
        launch.x = -Mathf::Sign(position.x) * _startVelocity.x;
        character->ForceFacingDirection(static_cast<int>(Mathf::Sign(launch.x)));
        character->AddVelocityToAllBodies(launch);
      }
    }
  } else {
    Debug::LogWarning("wave spawner: a wave without templates or positions");
  }
  // Counted even if nothing was spawned, so a wave lacking templates or positions still finishes.
  _spawnCount++;
  if (_spawnCount >= _currentWave.count) {
    _delay = _currentWave.delay;
    if (Elevator* elevator = _spawnOutElevator.get()) elevator->CloseDoors(1.0f);
    _hasWave = false;
  }
}
