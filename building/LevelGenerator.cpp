#include "building/LevelGenerator.h"

#include "building/Floors.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(LevelGenerator, SingletonBehaviour<LevelGenerator>) {}

void LevelGenerator::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("floors", floors);
}

FloorHolder* LevelGenerator::GetFloor(float y) const {
  for (const Ref<FloorHolder>& f : floors)
    if (f && f->Contains(y)) return f.get();
  return nullptr;
}

FloorHolder* LevelGenerator::GetFloor(int floorNumber) const {
  // Halves round to the even neighbour, as the building's floor numbers do.
  for (const Ref<FloorHolder>& f : floors) {
    if (!f) continue;
    const float base = Floors::InStoreys(f->transform()->position().y);
    const float height = Floors::InStoreys(f->height);
    if (base + height > static_cast<float>(floorNumber)) return f.get();
  }
  return nullptr;
}
