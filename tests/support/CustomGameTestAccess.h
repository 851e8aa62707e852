#pragma once
#include "building/CustomGameFloor.h"
#include "building/CustomGameManager.h"

// What tests set on a custom-game run that the ride and the scene set in play.
class CustomGameTestAccess {
 public:
  static void SetCurrentFloor(CustomGameManager* manager, CustomGameFloor* floor, int index) {
    manager->_currentFloor = Ref<CustomGameFloor>(floor);
    manager->_currentFloorIndex = index;
  }
  static DelayedSpawnEnemies* OnFloorSpawner(const CustomGameFloor* floor) { return floor->_onFloorSpawner.get(); }
  static size_t SpawnerCount(const CustomGameFloor* floor) { return floor->_allSpawners.size(); }
};
