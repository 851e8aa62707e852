#pragma once
#include <string>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class Elevator;
class FloorHolder;
class Unit;

// The rule that ends a level. Each frame it finds the floor whose elevator the hero must reach
// next and opens that elevator, glowing and enterable, once the level is clear: no living unit
// but the heroes on that floor or the two below it, its spawners done and no promotion door
// waiting. It shuts the elevator again when the rule stops holding, and releases a bonus wave when
// the hero's floor has just been emptied and the hero owns the more-enemies passive.
class ElevatorController : public SingletonBehaviour<ElevatorController> {
  CO_OBJECT(ElevatorController, SingletonBehaviour<ElevatorController>)
 public:
  void Fields(FieldVisitor& v) override;

  // No elevator opens before this game time. The bonus and endless waves call it while they come
  // out of an elevator, so the floor is not taken as cleared before they arrive.
  void DelayOpenElevatorUntil(float time) { _delayOpenElevatorUntil = time; }

  FloorHolder* CurrentFloor() const { return _currentFloor.get(); }
  FloorHolder* HighestFloorBeforeElevator() const { return _highestFloorBeforeElevator.get(); }
  Elevator* CurrentlyOpenElevator() const { return _currentlyOpenElevator.get(); }

  // Living units that are not heroes on the floors from `floorNumber`, as many as a floor of
  // `height` spans.
  static int Others(int floorNumber, float height);
  // The overlay's lines: the question and one line per condition with its truth value.
  std::string DebugText() const;

  void Update() override;

 private:
  friend class ElevatorTestAccess;

  // The developer key (Left Control and End): every living unit but the heroes on the target
  // floor and the two below it dies, so a scripted run can clear a level.
  void ClearLevelForDevelopment() const;
  bool ShouldOpen(int targetFloor) const;

  bool debug = false;
  Ref<Unit> _hero;
  Ref<FloorHolder> _currentFloor;
  Ref<FloorHolder> _highestFloorBeforeElevator;
  Ref<Elevator> _currentlyOpenElevator;
  float _delayOpenElevatorUntil = 0.0f;
  int _lastEnemiesOnFloor = 0;
};
