#include "building/EnemySpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "building/Elevator.h"
#include "building/EnemySpawnPoint.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "progression/Experience.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(EnemySpawner, SingletonBehaviour<EnemySpawner>) {}

namespace {
// How often the registered fighters are looked over for those that fell out of the building, and
// how far under its ground one must be.
constexpr float kFallenCheckPeriod = 0.5f;
constexpr float kFallenDepth = 1.0f;
}  // namespace

void EnemySpawner::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_enemyCount", _enemyCount);
  v.Field("_enemyCountRange", _enemyCountRange);
  v.Field("_waveRange", _waveRange);
  v.Field("_exitElevatorState", _exitElevatorState);
  v.Field("_currentWave", _currentWave);
  v.Field("_wavesPastPromotion", _wavesPastPromotion);
  v.Field("enemyPrefab", enemyPrefab);
  v.Field("enemyRangedPrefab", enemyRangedPrefab);
  v.Field("enemyToughGuyPrefab", enemyToughGuyPrefab);
  v.Field("neutralPrefabs", neutralPrefabs);
  v.Field("spawnPoints", spawnPoints);
  v.Field("elevators", elevators);
  v.Field("_spawnDelay", _spawnDelay);
}

bool EnemySpawner::HasRangedSlot(int wave) {
  return wave > 25 || (wave > 8 && (wave % 3 == 1 || (wave > 13 && wave % 2 == 1)));
}

bool EnemySpawner::HasBigSlot(int wave) {
  return wave > 34 || (wave > 16 && (wave % 3 == 0 || (wave > 23 && wave % 2 == 1)));
}

void EnemySpawner::Update() {
  _fallenCheck -= Time::deltaTime();
  if (_fallenCheck <= 0.0f) {
    _fallenCheck = kFallenCheckPeriod;
    RemoveFallenUnits();
  }
  // The promotion menu and the game over hold the waves back for a second after they end.
  if (Time::timeScale() < 0.2f) _spawnDelay = 1.0f;
  if (_spawnDelay > 0.0f) {
    _spawnDelay -= Time::deltaTime();
    return;
  }
  UnitManager* units = UnitManager::Instance();
  if (units && units->NoOfEnemies() > 3) return;
  Unit* hero = units ? units->GetHero() : nullptr;
  CharacterMovement* heroMovement = hero ? hero->Movement() : nullptr;
  if (heroMovement && heroMovement->IsBusyWorking()) {
    _spawnDelay = 1.5f;
    return;
  }
  const Experience* xp = Experience::Instance();
  if (xp && xp->AnyPromotionDoorsActive()) {
    // A few waves keep the floor busy while the door waits; then they stop until it is used.
    _wavesPastPromotion += 1;
    if (_wavesPastPromotion > 7) {
      _spawnDelay = 1.0f;
      return;
    }
  } else {
    _wavesPastPromotion = 0;
  }
  Routines::Start(SpawnMoreEnemies(), this);
}

float EnemySpawner::LowestGroundY(const std::vector<Ref<FloorHolder>>& floors) {
  size_t i = 0;
  while (i < floors.size() && !floors[i]) i++;
  if (i == floors.size()) return -std::numeric_limits<float>::infinity();
  const float base = floors[i]->BaseY();
  // The list runs bottom up and only grows, so a dead entry before the first live one is a floor
  // taken down under it.
  if (i == 0) return base;
  for (size_t j = i + 1; j < floors.size(); j++)
    if (floors[j]) return floors[j]->BaseY();
  return base;
}

// Floors far below the hero are taken down; a fighter left on one falls (or, frozen off screen,
// hangs) under the building for good. Registered, it would hold back the waves, and where it hangs
// at a level's height it would keep that level's elevator shut.
void EnemySpawner::RemoveFallenUnits() {
  const UnitManager* units = UnitManager::Instance();
  const LevelGenerator* building = LevelGenerator::Instance();
  if (!units || !building) return;
  const float ground = LowestGroundY(building->Floors()) - kFallenDepth;
  for (const Ref<Unit>& ref : units->AllUnits()) {
    Unit* u = ref.get();
    if (!u || u->IsHero() || u->IsBoss() || u->gameObject()->IsDestroyRequested()) continue;
    if (u->Position().y < ground) Destroy(u->gameObject());
  }
}

void EnemySpawner::RegisterSpawnPoint(EnemySpawnPoint* spawnPoint) { spawnPoints.emplace_back(spawnPoint); }

void EnemySpawner::ClearSpawnPoints() {
  spawnPoints.erase(
      std::remove_if(spawnPoints.begin(), spawnPoints.end(), [](const Ref<EnemySpawnPoint>& p) { return !p; }),
      spawnPoints.end());
}

std::vector<EnemySpawnPoint*> EnemySpawner::GetAvailableSpawnPoints() {
  ClearSpawnPoints();
  std::vector<EnemySpawnPoint*> available;
  const Camera* camera = Camera::main();
  // Without a camera no point is near the view.
  if (!camera) return available;
  const UnitManager* units = UnitManager::Instance();
  const Vector3 h = units ? units->GetHeroCenter() : Vector3::zero;
  const float c = camera->transform()->position().y;
  for (const Ref<EnemySpawnPoint>& ref : spawnPoints) {
    EnemySpawnPoint* point = ref.get();
    const Elevator* elevator = point->Elevator();
    if (elevator && elevator->IsLevelExit()) continue;
    const Vector3 p = point->transform()->position();
    if (!(p.y > c - 6.5f && p.y < c + 6.5f)) continue;
    if (std::fabs(h.x - p.x) <= 6.0f && std::fabs(h.y - p.y) <= 2.0f) continue;
    available.push_back(point);
  }
  return available;
}

GameObject* EnemySpawner::FirstOf(const std::vector<Ref<GameObject>>& prefabs) {
  GameObject* prefab = prefabs.empty() ? nullptr : prefabs.front().get();
  if (!prefab && !_warnedNoPrefab) {
    Debug::LogWarning("enemy spawner: no character template for the wave");
    _warnedNoPrefab = true;
  }
  return prefab;
}

Routine EnemySpawner::SpawnMoreEnemies() {
  _currentWave += 1;
  const int wave = _currentWave;
  _spawnDelay = 3.0f;
  co_yield WaitForSeconds{0.5f};
  if (wave < 6) {
    _enemyCount = 3;
  } else {
    _enemyCount = Random::Range(Mathf::RoundToInt(_enemyCountRange.x), Mathf::RoundToInt(_enemyCountRange.y));
  }
  // The list is taken once per wave.
  std::vector<Ref<EnemySpawnPoint>> points;
  for (EnemySpawnPoint* point : GetAvailableSpawnPoints()) {
    points.emplace_back(point);
    if (::Elevator* elevator = point->Elevator()) elevator->OpenDoorsForDuration(2.5f, false);
  }
  co_yield WaitForSeconds{0.5f};
  int randomSpawnPoint = Random::Range(0, static_cast<int>(points.size()));
  const int rangedIndex = HasRangedSlot(wave) ? Random::Range(0, _enemyCount) : -2;
  int bigGuyIndex = HasBigSlot(wave) ? Random::Range(0, _enemyCount) : -2;
  if (bigGuyIndex == rangedIndex) bigGuyIndex += bigGuyIndex < 1 ? 1 : -1;
  int index = 0;
  while (true) {
    if (_enemyCount <= 0) {
      co_yield nullptr;
      co_return;
    }
    // Floors below are dropped as the hero climbs; a wave with no point left has nowhere to go
    // and ends rather than waiting for ever.
    points.erase(std::remove_if(points.begin(), points.end(), [](const Ref<EnemySpawnPoint>& p) { return !p; }),
                 points.end());
    if (points.empty()) co_return;
    for (size_t i = 0; i < points.size() && _enemyCount > 0; i++) {
      GameObject* prefab = index == rangedIndex   ? FirstOf(enemyRangedPrefab)
                           : index == bigGuyIndex ? FirstOf(enemyToughGuyPrefab)
                                                  : FirstOf(enemyPrefab);
      const EnemySpawnPoint* point = points[static_cast<size_t>(randomSpawnPoint) % points.size()].get();
      Vector3 at = point->transform()->position();
      at.z = 0.0f;
      if (prefab) Instantiate(prefab, at, transform()->rotation());
      randomSpawnPoint += 1;
      index += 1;
      _enemyCount -= 1;
    }
    co_yield WaitForSeconds{1.6f};
  }
}

void EnemySpawner::SpawnBonusWave(FloorHolder* floor, int count) { StartBonus(enemyPrefab, floor, count); }

void EnemySpawner::SpawnNeutralWave(FloorHolder* floor, int count) { StartBonus(neutralPrefabs, floor, count); }

void EnemySpawner::StartBonus(const std::vector<Ref<GameObject>>& prefabs, FloorHolder* floor, int count) {
  if (!floor || !floor->GetElevator()) {
    if (!_warnedNoElevator) Debug::LogWarning("enemy spawner: no floor elevator to release a wave from");
    _warnedNoElevator = true;
    return;
  }
  GameObject* prefab = FirstOf(prefabs);
  if (!prefab) return;
  Routines::Start(SpawnBonusEnemies(Ref<GameObject>(prefab), Ref<FloorHolder>(floor), count), this);
}

Routine EnemySpawner::SpawnBonusEnemies(Ref<GameObject> prefab, Ref<FloorHolder> floor, int count) {
  if (::Elevator* elevator = floor ? floor->GetElevator() : nullptr) elevator->CloseDoorsImmediate();
  // Holding the floor's elevator shut for 4 s comes with the floor-clearing rule.
  _spawnDelay = 3.0f;
  co_yield WaitForSeconds{1.0f};
  if (::Elevator* elevator = floor ? floor->GetElevator() : nullptr)
    elevator->OpenDoorsForDuration(1.5f + 0.5f * static_cast<float>(count), false);
  for (int i = 0; i < count; i++) {
    ::Elevator* elevator = floor ? floor->GetElevator() : nullptr;
    if (!elevator || !prefab) co_return;
    Vector3 at = elevator->transform()->position();
    at.z = 2.75f;
    at.y -= 1.5f;
    GameObject* copy = Instantiate(prefab.get(), at, transform()->rotation());
    CharacterMovement* m = copy ? copy->GetComponent<CharacterMovement>() : nullptr;
    if (m && _exitElevatorState) m->PlayMovementState(_exitElevatorState.get(), false);
    co_yield WaitForSeconds{0.5f};
  }
}
