#pragma once
#include <optional>
#include "engine/base/FieldVisitor.h"

// A float minimum and maximum, with a random value drawn on first read and kept by this copy.
class FloatRange {
 public:
  FloatRange() = default;
  FloatRange(float min, float max) : _min(min), _max(max) {}

  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetMin(float value) {
    _min = value;
    _chosenValue.reset();
  }
  void SetMax(float value) {
    _max = value;
    _chosenValue.reset();
  }
  float Length() const { return _max - _min; }
  float AverageValue() const { return (_min + _max) * 0.5f; }

  // Drawn uniformly in [min, max] on the first read, then kept until a bound changes.
  float ChosenValue();
  float ChooseRandom() const;
  float GetValue(float proportion) const;
  float GetProportion(float value) const;
  float Clamp(float value) const;
  int Clamp(int value) const;
  bool InRange(float value) const { return _min <= value && value <= _max; }
  bool Contains(int value) const {
    float v = static_cast<float>(value);
    return _min <= v && v <= _max;
  }

  // Field-by-field, the kept value included.
  bool operator==(const FloatRange&) const = default;

  // Serialised as "_min" and "_max" only; a kept value is drawn afresh after loading.
  void Fields(FieldVisitor& v) {
    v.Field("_min", _min);
    v.Field("_max", _max);
    if (v.Reads()) _chosenValue.reset();
  }

 private:
  float _min = 0.0f;
  float _max = 0.0f;
  std::optional<float> _chosenValue;
};
