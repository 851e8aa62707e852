#pragma once
#include <vector>

#include "building/FloorHolder.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class GameObject;
class Unit;

// The office building: floors stacked every 4 units from the saved run's level up, built from the
// floor table (slot k describes floor k of the run), grown as the hero climbs and trimmed below.
class LevelGenerator : public SingletonBehaviour<LevelGenerator> {
  CO_OBJECT(LevelGenerator, SingletonBehaviour<LevelGenerator>)
 public:
  // Builds floors until the building reaches `endY`, then rescans the path grid.
  void GenerateBuildingUntil(float endY);
  // Debug: every floor from the one description of `slot`, all signed 1, the height logged after
  // each; nothing in play calls it.
  void GenerateBuildingUntil(float endY, int slot);
  void CreateNormalFloor(float& y, FloorInfo* info, bool useElevator, int prefabIndex, int floorIndexNumber,
                         int& elevatorRequiredFloorIndexNumber, int numFloor);
  void RemoveFloorsBelow(float y);

  // The first live floor whose rounded base plus rounded height (in floors) passes `floorNumber`, so
  // a number below the building gives the lowest floor; none above it.
  FloorHolder* GetFloor(int floorNumber) const;
  // The first live floor whose height band holds `y` strictly; none when no floor does.
  FloorHolder* GetFloor(float y) const;
  FloorHolder* GetFloorByIndex(int index) const;
  // The floor whose elevator up the hero must reach next; the last floor when none qualifies.
  FloorHolder* GetHighestFloorBeforeElevator(int heroFloor) const;
  // Asks for a growth check at the next frame.
  void ConsiderAlteringLevel() { _considerAlteringTheLevel = true; }
  void TwoPlayerIntroFloor();

  // Every floor built so far, bottom up; destroyed floors stay as absent entries.
  const std::vector<Ref<FloorHolder>>& Floors() const { return _floors; }
  float CurrentBuildingY() const { return _currentBuildingY; }
  float EndY() const { return _endY; }

  // How many buildings have been finished since the program started (-1 before the first).
  static int GenerationCount() { return _generationCount; }
  static void ResetStatics();

  void Fields(FieldVisitor& v) override;

 public:
  void Start() override;
  void Update() override;

 private:
  friend class BuildingTestAccess;

  int ChooseTemplate(FloorInfo* info, int prefabIndex);

  std::vector<Ref<FloorInfo>> _floorInfo;
  Ref<FloorInfo> _twoPlayerIntroFloor;
  float _startY = -24.0f;
  float _endY = 25.0f;
  std::vector<Ref<FloorHolder>> _floors;
  int _currentGeneratedFromFloor = -24;
  Ref<Unit> _hero;
  float _currentBuildingY = 0.0f;
  int _randomIndex = -1;
  int _elevatorRequiredFloorNumber = -1;
  bool _considerAlteringTheLevel = false;
  Ref<FloorInfo> _lastFloorInfo;
  int _lastRandomFloorPrefabIndex = -1;
  Ref<GameObject> FloorUnder;
  Ref<GameObject> under;

  static inline int _generationCount = -1;
};
