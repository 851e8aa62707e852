#pragma once
#include <algorithm>
#include <cmath>

// A parameter that glides towards its target with a fixed time constant, stepped once per
// sub-block. Targets set before the first step are taken at once, so a fresh stage does not
// sweep in from its defaults.
class Smoothed {
 public:
  void SetTarget(float target) {
    _target = target;
    if (!_live) _current = target;
  }
  void Jump() { _current = _target; }
  // Advances by `frames` at `sampleRate`; returns true while still moving.
  bool Step(int frames, int sampleRate, float timeConstantSeconds = 0.01f) {
    _live = true;
    if (_current == _target) return false;
    float k = 1.0f - std::exp(-static_cast<float>(frames) / (timeConstantSeconds * static_cast<float>(sampleRate)));
    _current += (_target - _current) * k;
    if (std::fabs(_target - _current) <= 1e-5f * (std::fabs(_target) + 1e-3f)) _current = _target;
    return true;
  }
  float current() const { return _current; }
  float target() const { return _target; }

 private:
  float _current = 0.0f;
  float _target = 0.0f;
  bool _live = false;
};

// A gain rising in a straight line from 0 to 1 over a set number of frames; at 1 when idle.
class Ramp {
 public:
  void Start(int frames) {
    _step = 1.0f / static_cast<float>(std::max(1, frames));
    _value = 0.0f;
  }
  void Finish() { _value = 1.0f; }
  bool active() const { return _value < 1.0f; }
  float Next() {
    _value = std::min(1.0f, _value + _step);
    return _value;
  }

 private:
  float _value = 1.0f;
  float _step = 1.0f;
};
