#pragma once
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

 private:
  Ref<Elevator> _floorUpElevator;
};
