#pragma once

// A number of seconds and whether it is measured in unscaled time.
class FloatTimeScalePair {
 public:
  FloatTimeScalePair() = default;
  FloatTimeScalePair(float value, bool useUnscaledTime) : _floatValue(value), _isUnscaled(useUnscaledTime) {}
  // A plain number is scaled time.
  explicit FloatTimeScalePair(float value) : FloatTimeScalePair(value, false) {}

  float FloatValue() const { return _floatValue; }
  bool UseUnscaledTime() const { return _isUnscaled; }
  operator float() const { return _floatValue; }

 private:
  float _floatValue = 0.0f;
  bool _isUnscaled = false;
};
