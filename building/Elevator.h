#pragma once
#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

// A floor's elevator: where waves of enemies and workers come out onto the floor, and on a floor
// that ends a level the way up to the next floor's elevator. Its doors and the ride come with the
// building's elevators.
class Elevator : public Behaviour {
  CO_OBJECT(Elevator, Behaviour)
 public:
  // The elevator a ride from this one delivers to; none below the top of a level.
  Elevator* FloorUpElevator() const { return _floorUpElevator.get(); }
  void SetFloorUpElevator(Elevator* up) { _floorUpElevator = Ref<Elevator>(up); }

  // The elevator ends the scene's level and leads to its next scene.
  bool IsLevelExit() const { return _isLevelExit; }
  const SceneReference& NextScene() const { return _nextScene; }
  // Least forms until the doors come with the elevators: the exit is marked, the doors do nothing.
  void OpenLevelEndElevator(const SceneReference& nextScene) {
    _isLevelExit = true;
    _nextScene = nextScene;
  }
  void OpenDoorsForDuration(float /*duration*/, bool /*playerOpen*/) {}
  void CloseDoorsImmediate() {}

 private:
  Ref<Elevator> _floorUpElevator;
  bool _isLevelExit = false;
  SceneReference _nextScene;
};
