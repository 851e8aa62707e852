#pragma once
#include "building/FloorInfo.h"
#include "building/Floors.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Elevator;

// One floor of the building: its number, its height from its object's position up, and its kind.
class FloorHolder : public Behaviour {
  CO_OBJECT(FloorHolder, Behaviour)
 public:
  int _floorNumber = 0;
  float height = Floors::kHeight;
  Ref<FloorInfo> floorInfo;

  int FloorNumber() const { return _floorNumber; }
  ::FloorInfo* GetFloorInfo() const { return floorInfo.get(); }
  // True when `y` lies strictly inside this floor's height band.
  bool Contains(float y) const;
  // The elevator among the floor's children, found at creation; none on a floor without one.
  Elevator* GetElevator() const { return _elevator.get(); }

  void Awake() override;

  void Fields(FieldVisitor& v) override;

 private:
  Ref<Elevator> _elevator;
};
