#pragma once
#include <vector>

#include "building/FloorHolder.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

// The generated building: its floors from the bottom up.
class LevelGenerator : public SingletonBehaviour<LevelGenerator> {
  CO_OBJECT(LevelGenerator, SingletonBehaviour<LevelGenerator>)
 public:
  std::vector<Ref<FloorHolder>> floors;

  void Fields(FieldVisitor& v) override;

  // The first floor whose height band contains `y`; none when no floor does.
  FloorHolder* GetFloor(float y) const;
  // The first floor whose rounded base height plus rounded height (both in floors of 4 m) passes
  // `floorNumber`; none when no floor does.
  FloorHolder* GetFloor(int floorNumber) const;
};
