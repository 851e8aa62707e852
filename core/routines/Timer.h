#pragma once
#include <string>

#include "engine/base/FieldVisitor.h"

// Counts a duration down; a plain value, copied on assignment.
class Timer {
 public:
  Timer() : Timer(0.0f) {}
  // Negative durations become 0. Also the conversion from a float.
  Timer(float duration);

  bool HasFinished() const { return _timeRemaining <= 0; }
  // The frame in which an update made the remaining time reach zero.
  bool HasFinishedThisFrame() const;
  float TimeRemaining() const { return _timeRemaining; }
  float TimeElapsed() const { return _duration - _timeRemaining; }
  float ProportionElapsed() const { return 1 - _timeRemaining / _duration; }
  float ProportionRemaining() const { return _timeRemaining / _duration; }
  float Duration() const { return _duration; }

  void Reset() { _timeRemaining = _duration; }
  void Reset(float duration);
  // Counts down by the frame's scaled step, or by `elapsedTime`; true once finished.
  bool Update();
  bool Update(float elapsedTime);

  std::string ToString() const;
  operator float() const { return _timeRemaining; }

  // The frame it finished in is not stored.
  void Fields(FieldVisitor& v) {
    v.Field("_timeRemaining", _timeRemaining);
    v.Field("_duration", _duration);
  }

 private:
  float _timeRemaining;
  float _duration;
  int _frameFinished = -1;
};
