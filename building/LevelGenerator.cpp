#include "building/LevelGenerator.h"

#include "engine/base/FieldVisitor.h"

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
