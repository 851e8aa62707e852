#pragma once
#include <optional>
#include <vector>
#include "engine/base/FieldVisitor.h"

// An inclusive integer minimum and maximum, with a random value drawn on first read and kept by this copy.
class IntRange {
 public:
  IntRange() = default;
  IntRange(int min, int max) : _min(min), _max(max) {}

  int Min() const { return _min; }
  int Max() const { return _max; }
  void SetMin(int value) {
    _min = value;
    _chosenValue.reset();
  }
  void SetMax(int value) {
    _max = value;
    _chosenValue.reset();
  }
  int Length() const;
  float AverageValue() const;

  int ChosenValue();
  int ChooseRandom() const;
  // Rounded to the nearest integer, halves to even.
  int GetValue(float proportion) const;
  float GetProportion(float value) const;
  float GetProportion(int value) const { return GetProportion(static_cast<float>(value)); }
  int Clamp(int value) const;
  int Clamp(float value) const;
  bool InRange(int value) const { return _min <= value && value <= _max; }
  bool InRange(float value) const;
  bool Contains(float value) const { return InRange(value); }
  // Inclusive: min .. max; otherwise the values strictly between. Throws for min > max.
  std::vector<int> GetValues(bool inclusive = true) const;

  bool operator==(const IntRange&) const = default;

  // Serialised as "_min" and "_max" only; a kept value is drawn afresh after loading.
  void Fields(FieldVisitor& v) {
    v.Field("_min", _min);
    v.Field("_max", _max);
    if (v.Reads()) _chosenValue.reset();
  }

 private:
  int _min = 0;
  int _max = 0;
  std::optional<int> _chosenValue;
};
