#pragma once
#include "building/DelayedSpawnEnemies.h"
#include "building/Elevator.h"
#include "building/ElevatorController.h"
#include "building/TeleportPlayerToHighestElevator.h"

// What tests set on elevators and the clearing rule that play only authors or reaches over time.
class ElevatorTestAccess {
 public:
  static void SetDelayedEnemies(Elevator* elevator, DelayedSpawnEnemies* spawner) {
    elevator->_delayedEnemies = Ref<DelayedSpawnEnemies>(spawner);
  }
  static void SetIntro(Elevator* elevator, bool intro) { elevator->_isSlowElevatorForIntro = intro; }
  static float CheckCounter(const TeleportPlayerToHighestElevator* t) { return t->_checkCounter; }
  static void SetCheckCounter(TeleportPlayerToHighestElevator* t, float v) { t->_checkCounter = v; }
  static void SetDebug(ElevatorController* c, bool on) { c->debug = on; }
  static void ClearLevel(const ElevatorController* c) { c->ClearLevelForDevelopment(); }
};
