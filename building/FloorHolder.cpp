#include "building/FloorHolder.h"

#include "building/Elevator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(FloorInfo, ScriptableObject) {}
CO_REGISTER(FloorHolder, Behaviour) {}

void FloorInfo::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("alwaysUseElevator", alwaysUseElevator);
}

void FloorHolder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_floorNumber", _floorNumber);
  v.Field("height", height);
  v.Field("FloorInfo", floorInfo);
}

bool FloorHolder::Contains(float y) const {
  const float base = transform()->position().y;
  return base < y && base + height > y;
}

void FloorHolder::Awake() { _elevator = Ref<Elevator>(GetComponentInChildren<Elevator>(true)); }
