#pragma once
#include "core/attributes/FieldAttribute.h"

// Limits of a number field.
class ClampAttribute : public FieldAttribute {
 public:
  ClampAttribute() = default;
  ClampAttribute(float min, float max) : _min(min), _max(max) {}
  float MinFloat() const { return _min; }
  float MaxFloat() const { return _max; }
  // Infinities give the int limits; other values round to the nearest, halves to even.
  int MinInt() const { return ToInt(_min); }
  int MaxInt() const { return ToInt(_max); }

 private:
  static int ToInt(float v);
  float _min = 0;
  float _max = 1;
};
