#pragma once
#include "engine/assets/ScriptableObject.h"

// The kind of a building floor.
class FloorInfo : public ScriptableObject {
  CO_OBJECT(FloorInfo, ScriptableObject)
 public:
  // A hero collects a ready elevator entry on this floor by standing at it.
  bool alwaysUseElevator = false;

  void Fields(FieldVisitor& v) override;
};
