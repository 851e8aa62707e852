/*
 * Turns a floor's entries into timed waves and lets them in through spawners of its own. Awake
 * builds the spawners, SetupWavesAndStartSpawning fills the pending list, and Update counts that
 * list down, asking FindSpawnerForEnemyWave for an idle spawner when a wave is due. Once the list
 * is empty, CheckComplete watches the same spawners and the enemies left on the floor, then calls
 * the manager's OnFloorCompleted. Awake has to run before waves are set up: without spawners each
 * due wave would be put off again and again.
 */
#include "building/CustomGameFloor.h"

#include <cmath>

#include "building/CustomGameData.h"
#include "building/CustomGameManager.h"
#include "building/DelayedSpawnEnemies.h"
#include "building/Elevator.h"
#include "building/EnemySpawnPoint.h"
#include "building/EnemyType.h"
#include "building/FloorHolder.h"
#include "building/LunchBreakTimer.h"
#include "character/UnitManager.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(CustomGameFloor, Behaviour) {}

namespace {
// Used for log text only; a value that has no enum name comes out as its number instead of
// failing.
std::string LocationName(SpawnLocationType type) {
  for (const auto& [value, name] : EnumNames<SpawnLocationType>::Get())
    if (value == type) return name;
  return std::to_string(static_cast<int>(type));
}
}  // namespace

// Only set-up values are visited. The spawners, pending waves and flags are run-time state that
// Awake and SetupWavesAndStartSpawning build afresh.
void CustomGameFloor::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_hideLadders", _hideLadders);
  v.Field("_windowSpawnPositions", _windowSpawnPositions);
  v.Field("_includeElevatorSpawner", _includeElevatorSpawner);
  v.Field("_windowSpawnStartState", _windowSpawnStartState);
  v.Field("_windowSpawnVelocity", _windowSpawnVelocity);
  v.Field("_elevatorSpawnStartState", _elevatorSpawnStartState);
  v.Field("_elevatorSpawnVelocity", _elevatorSpawnVelocity);
}

// Reads _floorHolder, so Awake must have set that first. The spawner is also entered in
// _allSpawners, which CheckComplete relies on: one created elsewhere would not hold back the end
// of the floor.
DelayedSpawnEnemies* CustomGameFloor::AddSpawner(const std::string& name, Transform* parent,
                                                 const std::vector<Transform*>& positions,
                                                 CharacterMovementState* state, Vector3 velocity) {
  GameObject* host = parent->gameObject();
  // Window spawners sit on objects of their own, so they neither open nor hold the elevator.
  if (parent == transform()) {
    host = GameObject::Create(name, gameObject()->scene());
    host->transform()->SetParent(transform(), false);
  }
  auto* spawner = host->AddComponent<DelayedSpawnEnemies>();
  Elevator* elevator = _floorHolder ? _floorHolder->GetElevator() : nullptr;
  spawner->SetupForCustomGame(positions, elevator, state, velocity);
  _allSpawners.emplace_back(spawner);
  return spawner;
}

void CustomGameFloor::Awake() {
  // Without a manager there is no custom game to serve, so the component removes itself before it
  // touches the template's own spawners.
  if (!CustomGameManager::Instance()) {
    Object::Destroy(this);
    return;
  }
  // Must come before the first AddSpawner call, so that only the template's spawners are collected
  // here and none of the new ones.
  for (DelayedSpawnEnemies* own : gameObject()->GetComponents<DelayedSpawnEnemies>()) Object::Destroy(own);
  // The leading :: is needed because the member function FloorHolder() hides the class of that
  // name inside this class.
  _floorHolder = Ref<::FloorHolder>(GetComponent<::FloorHolder>());
  Elevator* elevator = _floorHolder ? _floorHolder->GetElevator() : nullptr;
  if (_includeElevatorSpawner && elevator) {
    const EnemySpawnPoint* point = elevator->GetComponentInChildren<EnemySpawnPoint>(true);
    // The elevator spawner has a single position: the EnemySpawnPoint beneath the elevator or, if
    // there is none, the elevator itself.
    std::vector<Transform*> at{point ? point->transform() : elevator->transform()};
    // On the elevator's own object, so its waves open and close the elevator's doors.
    _elevatorSpawner = Ref<DelayedSpawnEnemies>(AddSpawner("Elevator Spawner", elevator->transform(), at,
                                                           _elevatorSpawnStartState.get(), _elevatorSpawnVelocity));
  }
  std::vector<Transform*> windows;
  for (const Ref<Transform>& t : _windowSpawnPositions)
    if (t) windows.push_back(t.get());
  // With no usable window neither _allWindowsSpawner nor a side list is filled, and
  // FindSpawnerForEnemyWave reads that as an entry point this floor lacks.
  if (!windows.empty()) {
    _allWindowsSpawner = Ref<DelayedSpawnEnemies>(
        AddSpawner("All Windows Spawner", transform(), windows, _windowSpawnStartState.get(), _windowSpawnVelocity));
    // Each window gets a spawner of its own besides the shared one, so waves can use single
    // windows independently. The side is chosen by world x: -6 goes left, while 6 and exactly 0 go
    // right.
    for (Transform* w : windows) {
      DelayedSpawnEnemies* one =
          AddSpawner("Window Spawner", transform(), {w}, _windowSpawnStartState.get(), _windowSpawnVelocity);
      (w->position().x < 0.0f ? _leftWindowSpawners : _rightWindowSpawners).emplace_back(one);
    }
  }
  // Created on every floor, whatever the template offers, so that a wave without a usable entry
  // point still has somewhere to go. OnFloorSpawner moves this point later; the spawner keeps the
  // same transform.
  GameObject* point = GameObject::Create("On Floor Position", gameObject()->scene());
  point->transform()->SetParent(transform(), false);
  point->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
  _onFloorPosition = Ref<Transform>(point->transform());
  _onFloorSpawner = Ref<DelayedSpawnEnemies>(
      AddSpawner("On Floor Spawner", transform(), {point->transform()}, nullptr, Vector3::zero));
}

// Delays all count from the moment of set-up, not from the wave before, because Update lowers them
// together. For example A, Wait 10, B, C, Wait 5, D gives A 3, B 13, C 13 and D 18 seconds.
std::vector<EnemyWave> CustomGameFloor::BuildWaves(const CustomFloorData& floorData) {
  std::vector<EnemyWave> waves;
  float delay = kFirstWaveDelay;
  const std::vector<CustomWaveData>& entries = floorData.waves;
  for (size_t i = 0; i < entries.size(); i++) {
    const CustomWaveData& entry = entries[i];
    if (entry.enemyType == "Wait") continue;
    // For a Wait entry enemyCount holds seconds. The index runs over the entries, Waits included,
    // so i - 1 is the true neighbour; of two Waits in a row only the second is added.
    if (i > 0 && entries[i - 1].enemyType == "Wait") delay += static_cast<float>(entries[i - 1].enemyCount);
    EnemyWave wave;
    wave.delay = delay;
    wave.enemyType = Ref<EnemyType>(EnemyType::Find(entry.enemyType));
    wave.enemyCount = entry.enemyCount;
    wave.spawnLocationType = entry.spawnLocationType;
    waves.push_back(wave);
  }
  return waves;
}

// A floor without enemy entries is valid: the list stays empty and the next Update goes straight
// to CheckComplete.
void CustomGameFloor::SetupWavesAndStartSpawning(const CustomFloorData& floorData) {
  Debug::Log(gameObject()->name() + " floor is starting spawning waves");
  _waves = BuildWaves(floorData);
  _isSpawningWaves = true;
}

DelayedSpawnEnemies* CustomGameFloor::OnFloorSpawner(const EnemyWave& wave) {
  // One position serves every wave that comes in this way, so it is not moved until the previous
  // wave has finished. Returning before the warning also keeps a waiting wave from logging it at
  // each retry.
  if (!_onFloorSpawner || !_onFloorSpawner->HasFinished()) return nullptr;
  const std::string kind = wave.enemyType ? wave.enemyType->name() : std::string("?");
  Debug::LogWarning("no " + LocationName(wave.spawnLocationType) + " entry on " + gameObject()->name() +
                    ": the wave of " + std::to_string(wave.enemyCount) + " " + kind +
                    " comes in at a random place on the floor");
  const float x = _floorHolder ? _floorHolder->RandomPosEnemy() : Random::Range(-7.5f, 7.5f);
  _onFloorPosition->SetLocalPosition(Vector3(x, 0.5f, 0.0f));
  return _onFloorSpawner.get();
}

namespace {
// Gives null both for a missing spawner and for a busy one. Callers therefore test for a missing
// one first, since that case goes to the floor while a busy one means waiting.
DelayedSpawnEnemies* IfIdle(const Ref<DelayedSpawnEnemies>& spawner) {
  return spawner && spawner->HasFinished() ? spawner.get() : nullptr;
}
}  // namespace

// Null means "try again later" to Update, which then puts the wave off by kRetryDelay.
DelayedSpawnEnemies* CustomGameFloor::FindSpawnerForEnemyWave(const EnemyWave& wave) {
  Debug::LogDebug("Finding spawner for wave with spawn location type: " + LocationName(wave.spawnLocationType));
  switch (wave.spawnLocationType) {
    case SpawnLocationType::Elevator:
      if (!_elevatorSpawner) return OnFloorSpawner(wave);
      return IfIdle(_elevatorSpawner);
    case SpawnLocationType::AllWindows:
      if (!_allWindowsSpawner) return OnFloorSpawner(wave);
      return IfIdle(_allWindowsSpawner);
    case SpawnLocationType::LeftWindow:
    case SpawnLocationType::RightWindow: {
      const auto& side =
          wave.spawnLocationType == SpawnLocationType::LeftWindow ? _leftWindowSpawners : _rightWindowSpawners;
      if (side.empty()) return OnFloorSpawner(wave);
      // One window of the side is drawn per attempt. If it is busy the wave waits, and the next
      // attempt draws anew.
      return IfIdle(side[static_cast<size_t>(Random::Range(0, static_cast<int>(side.size())))]);
    }
    case SpawnLocationType::WaitingOnFloor: return OnFloorSpawner(wave);
    case SpawnLocationType::Random: break;
  }
  const EnemyType* type = wave.enemyType.get();
  // A wave without a type allows no location, so a Random wave of that kind ends up at
  // OnFloorSpawner.
  auto allows = [type](SpawnLocationType t) {
    if (!type) return false;
    for (SpawnLocationType a : type->AllowedSpawnLocationTypes())
      if (a == t) return true;
    return false;
  };
  std::vector<DelayedSpawnEnemies*> candidates;
  // Tells "no such entry point here" from "all of them busy": the first sends the wave to the
  // floor, the second makes it wait.
  bool anyExists = false;
  auto consider = [&](const Ref<DelayedSpawnEnemies>& s) {
    if (!s) return;
    anyExists = true;
    if (s->HasFinished()) candidates.push_back(s.get());
  };
  if (allows(SpawnLocationType::LeftWindow))
    for (const auto& s : _leftWindowSpawners) consider(s);
  if (allows(SpawnLocationType::RightWindow))
    for (const auto& s : _rightWindowSpawners) consider(s);
  if (allows(SpawnLocationType::Elevator)) consider(_elevatorSpawner);
  if (allows(SpawnLocationType::AllWindows)) consider(_allWindowsSpawner);
  if (!anyExists) return OnFloorSpawner(wave);
  if (candidates.empty()) return nullptr;
  // The draw is per spawner, not per location: with two left windows and the elevator idle and
  // allowed, the left side has two chances in three.
  return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

// Called by Update only when no wave is pending. A finished spawner does not mean its enemies are
// gone, so the units on the floor are counted as well.
void CustomGameFloor::CheckComplete() {
  for (const Ref<DelayedSpawnEnemies>& s : _allSpawners)
    if (s && !s->HasFinished()) return;
  const UnitManager* units = UnitManager::Instance();
  if (units && _floorHolder) {
    // Converts heights to floor numbers at 4 units per floor. The 0.1 keeps a base slightly below
    // a multiple from being cut to the floor beneath: 7.99 gives 2.0975, so 2. A height of 8
    // covers 2 floors.
    const int floor = static_cast<int>(0.1f + _floorHolder->BaseY() * 0.25f);
    const int count = static_cast<int>(std::nearbyint(_floorHolder->Height() * 0.25f));
    if (units->NumberOfEnemiesOnFloor(floor, count, FactionType::Hero) > 0) return;
  }
  // The flags change before the call so the manager already sees the floor as complete. Clearing
  // _isSpawningWaves also stops Update, so the completion is reported once.
  _isComplete = true;
  _isSpawningWaves = false;
  if (auto* manager = CustomGameManager::Instance()) manager->OnFloorCompleted();
}

void CustomGameFloor::Update() {
  if (!_isSpawningWaves) return;
  if (_waves.empty()) {
    CheckComplete();
    return;
  }
  Debug::LogDebug(std::to_string(_waves.size()) + " waves pending on " + gameObject()->name());
  const float dt = Time::deltaTime();
  for (size_t i = 0; i < _waves.size(); i++) {
    EnemyWave& wave = _waves[i];
    // Every pending wave counts down, not just the first, so a wave held back by a busy spawner
    // does not block those behind it.
    wave.delay -= dt;
    // The timer follows the front wave and stays untouched until a first wave has been released.
    if (i == 0 && _numWavesSpawned > 0)
      if (auto* timer = LunchBreakTimer::Instance()) timer->ShowTime(wave.delay);
    if (wave.delay > 0.0f) continue;
    DelayedSpawnEnemies* spawner = FindSpawnerForEnemyWave(wave);
    if (!spawner) {
      wave.delay = kRetryDelay;
      continue;
    }
    GameObject* prefab = wave.enemyType ? wave.enemyType->Prefab() : nullptr;
    spawner->ChangePropertiesAndRespawn(0.01f, wave.enemyCount, prefab);
    Debug::Log("Spawned enemy wave!");
    // After the erase the reference named wave is no longer valid and the indices have shifted, so
    // the loop ends here. At most one wave is released per frame.
    _waves.erase(_waves.begin() + static_cast<std::ptrdiff_t>(i));
    _numWavesSpawned += 1;
    break;
  }
}

// The number shown is the place in the pending list, so it drops as earlier waves are released.
std::string CustomGameFloor::GetWaveDebugInfo() const {
  std::string text;
  for (size_t i = 0; i < _waves.size(); i++) {
    const EnemyWave& w = _waves[i];
    text += "UPCOMING WAVE " + std::to_string(i) + ": " + std::to_string(w.enemyCount) + " X " +
            (w.enemyType ? w.enemyType->EnemyName() : std::string("?")) + "\nDelay: " + std::to_string(w.delay) + "\n";
  }
  return text;
}
