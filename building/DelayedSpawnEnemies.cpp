/*
 * Holds a floor's elevator shut, waits for a living hero on the floor unless set not to, lets a
 * delay run down and then releases enemies at a steady rate. Update moves through these phases by
 * way of _isSpawning, _delay and _spawnCount; _spawnCounter is the poll timer first and the
 * release timer afterwards. SetupForCustomGame leaves the component idle, and
 * ChangePropertiesAndRespawn sends it back to the polling phase with a new wave.
 * ElevatorController consults HasFinished before it opens an elevator.
 */
#include "building/DelayedSpawnEnemies.h"

#include <cmath>

#include "building/Elevator.h"
#include "building/ElevatorController.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/PlayerPromotion.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(DelayedSpawnEnemies, Behaviour) {}

namespace {
constexpr float kPollInterval = 0.2f;
constexpr float kElevatorTestHold = 1.2f;
}  // namespace

void DelayedSpawnEnemies::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_delay", _delay);
  v.Field("_enemyCount", _enemyCount);
  v.Field("_spawnOutElevator", _spawnOutElevator);
  v.Field("_enemyPrefabs", _enemyPrefabs);
  v.Field("_spawnRate", _spawnRate);
  v.Field("_spawnPositions", _spawnPositions);
  v.Field("_playStartState", _playStartState);
  v.Field("_startVelocity", _startVelocity);
  v.Field("_onlySpawnOnHeroFloor", _onlySpawnOnHeroFloor);
  v.Field("_requireDifficulty", _requireDifficulty);
}

void DelayedSpawnEnemies::Start() {
  // A storey is 4 units high, so y = 8 gives floor 2; the cast drops the fraction, so y = 7.9
  // gives 1.
  _floor = static_cast<int>(transform()->position().y * 0.25f);
  _elevator = Ref<Elevator>(GetComponentInChildren<Elevator>(true));
  // Below the required difficulty the spawner counts as finished at once, so HasFinished does not
  // keep the elevator shut.
  if (PlayerPromotion::difficultyLevel < _requireDifficulty) {
    _isSpawning = false;
    _delay = 0.0f;
    _spawnCount = _enemyCount;
    SetEnabled(false);
  }
}

void DelayedSpawnEnemies::SetupForCustomGame(const std::vector<Transform*>& spawnPositions, Elevator* spawnOutElevator,
                                             CharacterMovementState* playStartState, Vector3 startVelocity) {
  _delay = 0.0f;
  _enemyCount = 0;
  _spawnCount = 0;
  // Idle until given a wave: polling for the hero now would hold the elevators shut.
  _isSpawning = true;
  _spawnPositions.clear();
  for (Transform* t : spawnPositions) _spawnPositions.emplace_back(t);
  _spawnOutElevator = Ref<Elevator>(spawnOutElevator);
  _playStartState = Ref<CharacterMovementState>(playStartState);
  _startVelocity = startVelocity;
}

// The last release of a wave disables the component, so it must be enabled again here. Positions,
// start state and velocity carry over from the previous setup.
void DelayedSpawnEnemies::ChangePropertiesAndRespawn(float delay, int enemyCount, GameObject* enemyPrefab) {
  _delay = delay;
  _enemyCount = enemyCount;
  _spawnCount = 0;
  _spawnCounter = 0.0f;
  _isSpawning = false;
  _enemyPrefabs.clear();
  _enemyPrefabs.emplace_back(enemyPrefab);
  SetEnabled(true);
}

// The floor's elevator must not open for the players while this floor's enemies are still due.
void DelayedSpawnEnemies::HoldElevatorShut() const {
  if (!_elevator) return;
  // Two openings are held back: the elevator's own all-enemies-dead check and the controller's.
  // Update renews both each frame, so they lapse about 1.2 s after the last call.
  _elevator->DelayElevator();
  if (auto* c = ElevatorController::Instance()) c->DelayOpenElevatorUntil(Time::time() + kElevatorTestHold);
}

bool DelayedSpawnEnemies::HeroOnFloor() const {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  if (!hero || hero->Floor() != _floor) return false;
  const Health* health = hero->GetHealth();
  return health ? health->IsAlive() : hero->IsAlive();
}

void DelayedSpawnEnemies::Update() {
  const float dt = Time::deltaTime();
  if (!_isSpawning) {
    HoldElevatorShut();
    _spawnCounter += dt;
    while (_spawnCounter >= kPollInterval && !_isSpawning) {
      _spawnCounter -= kPollInterval;
      if (!_onlySpawnOnHeroFloor || HeroOnFloor()) _isSpawning = true;
    }
    return;
  }
  if (_delay > 0.0f) {
    HoldElevatorShut();
    _delay -= dt;
    if (_delay <= 0.0f && _elevator) _elevator->HoldDoorsOpen(false);
    return;
  }
  if (_spawnCount >= _enemyCount) return;
  _spawnCounter += dt;
  // A slow frame catches up: at a rate of 0.5, a counter of 1.2 releases two enemies and keeps 0.2
  // for the next frame.
  while (_spawnCounter >= _spawnRate && _spawnCount < _enemyCount) {
    _spawnCounter -= _spawnRate;
    SpawnOne();
    // Counted even when SpawnOne creates nothing, so a missing prefab or position cannot keep the
    // wave from finishing.
    _spawnCount++;
    if (_spawnCount >= _enemyCount) {
      SetEnabled(false);
      if (_elevator) _elevator->CloseDoors(0.5f);
    }
    // A rate of zero never drains the counter; leaving the loop limits the release to one enemy
    // per frame.
    if (_spawnRate <= 0.0f) break;
  }
}

void DelayedSpawnEnemies::SpawnOne() {
  if (_enemyPrefabs.empty() || _spawnPositions.empty()) return;
  // Prefabs and positions cycle independently: four enemies with three prefabs and two positions
  // use prefabs 0, 1, 2, 0 and positions 0, 1, 0, 1.
  GameObject* prefab = _enemyPrefabs[static_cast<size_t>(_spawnCount) % _enemyPrefabs.size()].get();
  const Transform* at = _spawnPositions[static_cast<size_t>(_spawnCount) % _spawnPositions.size()].get();
  if (!prefab || !at) return;
  const Vector3 position = at->position();
  GameObject* enemy = Instantiate(prefab, position, Quaternion::identity, transform()->parent());
  CharacterMovement* movement = enemy ? enemy->GetComponentInChildren<CharacterMovement>() : nullptr;
  if (!movement) return;
  if (_playStartState) movement->PlayMovementState(_playStartState.get(), false);
  if (_startVelocity.magnitude() > 0.1f) {
    // Thrown toward the middle of the building.
    Vector3 v = _startVelocity;
    // With a start velocity of x = 3, a spawn at x = 5 flies at -3 and faces left, and one at x =
    // -5 flies at 3. A spawn at exactly 0 counts as the right side.
    v.x = -(position.x >= 0.0f ? 1.0f : -1.0f) * v.x;
    movement->ForceFacingDirection(v.x >= 0.0f ? 1 : -1);
    movement->AddVelocityToAllBodies(v);
  }
}
