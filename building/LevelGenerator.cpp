#include "building/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "building/Floors.h"

#include "building/CustomGameFloor.h"
#include "building/CustomGameManager.h"
#include "building/Elevator.h"
#include "building/PathGrid.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "flow/ads/VcManager.h"
#include "progression/DataManager.h"

CO_REGISTER(LevelGenerator, SingletonBehaviour<LevelGenerator>) {}
CO_RESET_STATICS(LevelGenerator) { _generationCount = -1; }

void LevelGenerator::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_floorInfo", _floorInfo);
  v.Field("_twoPlayerIntroFloor", _twoPlayerIntroFloor);
  v.Field("_endY", _endY);
  v.Field("FloorUnder", FloorUnder);
}

void LevelGenerator::Start() {
  const bool gamePlay = DataManager::SceneKind() == CurrentScence::GamePlay;
  const int level = DataManager::CurrentLevel();
  _startY = gamePlay ? static_cast<float>(level) * 12.0f : 0.0f;
  _currentBuildingY = _startY;
  _randomIndex = 0;
  _elevatorRequiredFloorNumber = -1;
  const float target = gamePlay ? _startY + 16.0f : _endY;
  if (level > 0 && FloorUnder)
    under = Ref<GameObject>(
        Instantiate(FloorUnder.get(), Vector3(0, _startY - 4.0f, 0), Quaternion::identity, transform()));
  GenerateBuildingUntil(target);
  _currentGeneratedFromFloor = Floors::OfHeight(_startY);
  _generationCount += 1;
  // The run starts with the first hero stepping out of the lowest floor's elevator.
  if (gamePlay && !_floors.empty() && _floors.front())
    if (Elevator* elevator = _floors.front()->GetElevator())
      Routines::Start(elevator->ElevatorTransitionRoutineStartGame(0.4f), elevator);
  if (gamePlay)
    if (auto* ads = VcManager::Instance()) ads->HideBanner();
}

void LevelGenerator::Update() {
  if (!_hero) {
    if (auto* units = UnitManager::Instance()) _hero = Ref<Unit>(units->GetHero());
    return;
  }
  if (!_considerAlteringTheLevel) return;
  _considerAlteringTheLevel = false;
  const int f = _hero->Floor();
  if (_currentGeneratedFromFloor >= f) return;
  Debug::Log("LevelGenerator: Generating more floors above!");
  _currentGeneratedFromFloor = f;
  GenerateBuildingUntil(std::min(_endY, static_cast<float>(f) * 4.0f + 20.0f));
  RemoveFloorsBelow(_hero->Position().y - 11.0f);
  if (under) {
    Object::Destroy(under.get());
    under = nullptr;
  }
}

void LevelGenerator::GenerateBuildingUntil(float endY) {
  if (endY > _currentBuildingY && !_floorInfo.empty()) {
    int a = static_cast<int>(_floors.size()) % 3;
    const int level = DataManager::CurrentLevel();
    const CustomGameManager* custom = CustomGameManager::Instance();
    while (true) {
      if (custom && _floors.size() == custom->LoadedGame().floors.size() + 1) break;
      // A company's building is its intro floor (slot 0) under its custom floors: counting by
      // three would put an intro floor over every third custom floor.
      const int slot = custom ? std::min(static_cast<int>(_floors.size()), static_cast<int>(_floorInfo.size()) - 1)
                              : std::min(a + level * 3, static_cast<int>(_floorInfo.size()) - 1);
      FloorInfo* info = _floorInfo[static_cast<size_t>(slot)].get();
      if (!info) break;
      const float before = _currentBuildingY;
      // A company's floors are signed by their place in the building.
      CreateNormalFloor(_currentBuildingY, info, info->AlwaysUseElevator(), _randomIndex,
                        static_cast<int>(_floors.size()), _elevatorRequiredFloorNumber,
                        custom ? static_cast<int>(_floors.size()) : slot);
      _randomIndex += 1;
      a += 1;
      // A description without templates (or a template without height) can't raise the building.
      if (_currentBuildingY <= before || _currentBuildingY >= endY) break;
    }
  }
  if (auto* grid = PathGrid::Instance()) grid->Rescan();
}

void LevelGenerator::GenerateBuildingUntil(float endY, int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= _floorInfo.size() || !_floorInfo[static_cast<size_t>(slot)]) {
    Debug::LogError("no floor description in slot " + std::to_string(slot));
    return;
  }
  FloorInfo* info = _floorInfo[static_cast<size_t>(slot)].get();
  while (endY > _currentBuildingY) {
    const float before = _currentBuildingY;
    CreateNormalFloor(_currentBuildingY, info, info->AlwaysUseElevator(), _randomIndex,
                      static_cast<int>(_floors.size()), _elevatorRequiredFloorNumber, 0);
    _randomIndex += 1;
    Debug::LogDebug("building height " + std::to_string(_currentBuildingY));
    if (_currentBuildingY <= before) break;
  }
  if (auto* grid = PathGrid::Instance()) grid->Rescan();
}

int LevelGenerator::ChooseTemplate(FloorInfo* info, int prefabIndex) {
  const int n = static_cast<int>(info->FloorPrefabs().size());
  int count = prefabIndex;
  // While the program's first building is generated there is no finished count yet: the first
  // template then.
  if (info->SelectPrefabAlternately()) count = std::max(_generationCount, 0);
  else if (info->SelectPrefabRandomly()) count = Random::Range(0, 9999);
  int index = count % n;
  if (info->SelectPrefabRandomly() && info->DontRepeatLastRandom() && _lastFloorInfo.get() == info &&
      index == _lastRandomFloorPrefabIndex) {
    if (index >= 1 && Random::value() <= 0.5f) index -= 1;
    else index = (index + 1) % n;
  }
  _lastFloorInfo = Ref<FloorInfo>(info);
  _lastRandomFloorPrefabIndex = index;
  return index;
}

void LevelGenerator::CreateNormalFloor(float& y, FloorInfo* info, bool useElevator, int prefabIndex,
                                       int floorIndexNumber, int& elevatorRequiredFloorIndexNumber, int numFloor) {
  if (!info || info->FloorPrefabs().empty()) return;
  GameObject* prefab = info->FloorPrefabs()[static_cast<size_t>(ChooseTemplate(info, prefabIndex))].get();
  if (!prefab) return;
  GameObject* go = Instantiate(prefab, Vector3(0, y, 0), Quaternion::identity, transform());
  FloorHolder* floor = go->GetComponent<FloorHolder>();
  if (!floor) {
    Debug::LogError("floor template " + prefab->name() + " has no FloorHolder");
    Object::Destroy(go);
    return;
  }
  floor->SetFloorInfo(info);
  floor->SetTextFloor(numFloor + 1);
  y += floor->Height();
  if (elevatorRequiredFloorIndexNumber >= 0) {
    if (FloorHolder* waiting = GetFloorByIndex(elevatorRequiredFloorIndexNumber)) {
      if (Elevator* below = waiting->GetElevator()) below->SetFloorUpElevator(floor->GetElevator());
      waiting->SetElevatorUp();
    }
    elevatorRequiredFloorIndexNumber = -1;
  }
  const CustomGameFloor* custom = floor->GetCustomGameFloor();
  if (info->HideLadders() || (custom && custom->HideLadders())) floor->HideLadders();
  if (useElevator) elevatorRequiredFloorIndexNumber = floorIndexNumber;
  floor->SpawnWorkers(prefabIndex, info->WorkingEnemyPrefabs(), numFloor);
  floor->SpawnProps(prefabIndex, info->LeftEdgePropsPrefabs(), info->RightEdgePropsPrefabs(),
                    info->StandalonePrefabs());
  _floors.emplace_back(floor);
}

// A floor's ceiling is the ground of the floor over it, so a floor goes only once it lies wholly
// below `y`: taken by its base, the floor under the hero's own level went, and with it the ground
// the hero (and the highest elevator it is brought back to) stood on.
// The floor of the highest elevator reached is where a lost hero is brought back to, and the floor
// under it holds its ground: neither goes, however high a hero is flung.
void LevelGenerator::RemoveFloorsBelow(float y) {
  if (const Elevator* respawn = Elevator::HighestElevator())
    for (const Ref<FloorHolder>& f : _floors)
      if (f && f->GetElevator() == respawn) y = std::min(y, f->BaseY());
  for (const Ref<FloorHolder>& f : _floors)
    if (f && f->BaseY() + f->Height() < y) Object::Destroy(f->gameObject());
}

FloorHolder* LevelGenerator::GetFloor(float y) const {
  for (const Ref<FloorHolder>& f : _floors)
    if (f && f->Contains(y)) return f.get();
  return nullptr;
}

FloorHolder* LevelGenerator::GetFloor(int floorNumber) const {
  // Halves round to the even neighbour, as the building's floor numbers do.
  for (const Ref<FloorHolder>& f : _floors) {
    if (!f) continue;
    const float base = Floors::InStoreys(f->BaseY());
    const float height = Floors::InStoreys(f->Height());
    if (base + height > static_cast<float>(floorNumber)) return f.get();
  }
  return nullptr;
}

FloorHolder* LevelGenerator::GetFloorByIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _floors.size()) return nullptr;
  return _floors[static_cast<size_t>(index)].get();
}

FloorHolder* LevelGenerator::GetHighestFloorBeforeElevator(int heroFloor) const {
  if (_floors.empty()) return nullptr;
  for (const Ref<FloorHolder>& f : _floors) {
    if (!f || !f->GetElevator() || !f->HasElevatorUp()) continue;
    const int top =
        static_cast<int>(std::nearbyint(f->Height() * 0.25f)) + static_cast<int>(0.05f + f->BaseY() * 0.25f);
    if (heroFloor < top) return f.get();
  }
  return _floors.back().get();
}

void LevelGenerator::TwoPlayerIntroFloor() {
  if (_twoPlayerIntroFloor && !_floorInfo.empty()) _floorInfo[0] = _twoPlayerIntroFloor;
}
