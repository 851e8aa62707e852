/*
 * Static helpers that write straight into the fields of floors, floor infos, the generator and the
 * sign, with no null checks. A test makes a FloorInfo with Info, sets how its prefab is chosen
 * with SetSelection, and hands it over through SetTable. The two Add functions append; the setters
 * overwrite.
 */
#pragma once
#include <vector>

#include "building/CustomGameCompanySign.h"
#include "building/DelayedSpawnEnemies.h"
#include "building/FloorHolder.h"
#include "building/FloorInfo.h"
#include "building/LevelGenerator.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/render/TextMesh.h"

// What tests set on the building that play only authors: hand-made floors, their numbers and kinds,
// and the generator's table.
class BuildingTestAccess {
 public:
  static void AddFloor(LevelGenerator* generator, FloorHolder* floor) { generator->_floors.emplace_back(floor); }
  static void SetFloorNumber(FloorHolder* floor, int number) { floor->_floorNumber = number; }
  // The list is taken by value and moved in, so a caller can pass a temporary. With no list given,
  // the info ends up with no floor prefabs.
  static FloorInfo* Info(bool alwaysUseElevator, std::vector<Ref<GameObject>> templates = {}) {
    auto* info = ScriptableObject::CreateInstance<FloorInfo>();
    info->alwaysUseElevator = alwaysUseElevator;
    info->floorPrefabs = std::move(templates);
    return info;
  }
  static void SetSelection(FloorInfo* info, bool randomly, bool dontRepeat, bool alternately) {
    info->_selectPrefabRandomly = randomly;
    info->_dontRepeatLastRandom = dontRepeat;
    info->_selectPrefabAlternately = alternately;
  }
  // Replaces the whole table and the end height together, and leaves the floors added by AddFloor
  // untouched.
  static void SetTable(LevelGenerator* generator, std::vector<Ref<FloorInfo>> table, float endY) {
    generator->_floorInfo = std::move(table);
    generator->_endY = endY;
  }
  static void SetGroundPiece(LevelGenerator* generator, GameObject* piece) {
    generator->FloorUnder = Ref<GameObject>(piece);
  }
  static void SetCompanyNameText(CustomGameCompanySign* sign, TextMesh* text) {
    sign->_companyNameText = Ref<TextMesh>(text);
  }
  static void AddDelayedSpawner(FloorHolder* floor, DelayedSpawnEnemies* spawner) {
    floor->_delayedEnemySpawners.emplace_back(spawner);
  }
  static void SetWorkers(FloorHolder* floor, int count, float outMin, float outMax) {
    floor->countEnemy = count;
    floor->randomOutMin = outMin;
    floor->randomOutMax = outMax;
  }
};
