#pragma once
#include "building/FloorInfo.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

// One floor of the building: its number, its height from its object's position up, and its kind.
class FloorHolder : public Behaviour {
  CO_OBJECT(FloorHolder, Behaviour)
 public:
  int _floorNumber = 0;
  float height = 4.0f;
  Ref<FloorInfo> floorInfo;

  int FloorNumber() const { return _floorNumber; }
  ::FloorInfo* GetFloorInfo() const { return floorInfo.get(); }
  // True when `y` lies strictly inside this floor's height band.
  bool Contains(float y) const;

  void Fields(FieldVisitor& v) override;
};
