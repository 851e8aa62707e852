#pragma once
#include "engine/base/FieldVisitor.h"

// Where a wave enters a floor; stored as its number in company files.
enum class SpawnLocationType {
  Random = 0,
  LeftWindow = 1,
  RightWindow = 2,
  AllWindows = 3,
  Elevator = 4,
  WaitingOnFloor = 5,
};
CO_ENUM_NAMES(SpawnLocationType, {SpawnLocationType::Random, "Random"}, {SpawnLocationType::LeftWindow, "LeftWindow"},
              {SpawnLocationType::RightWindow, "RightWindow"}, {SpawnLocationType::AllWindows, "AllWindows"},
              {SpawnLocationType::Elevator, "Elevator"}, {SpawnLocationType::WaitingOnFloor, "WaitingOnFloor"});
