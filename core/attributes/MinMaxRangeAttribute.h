#pragma once
#include "core/attributes/FieldAttribute.h"

// A range field edited between two limits.
class MinMaxRangeAttribute : public FieldAttribute {
 public:
  MinMaxRangeAttribute(float min, float max) : min(min), max(max) {}
  float min;
  float max;
};
