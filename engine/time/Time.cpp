/*
 * Answers clock queries from one shared TimeState, which the frame loop advances, and checks new
 * step and scale values before storing them. During a fixed step deltaTime() and time() switch to
 * the physics clock.
 */
#include "engine/time/Time.h"

#include <chrono>

#include "engine/base/Debug.h"

namespace {
const auto g_start = std::chrono::steady_clock::now();
}

float Time::deltaTime() { return _s.inFixedStep ? _s.fixedDeltaTime : _s.deltaTime; }
float Time::unscaledDeltaTime() { return _s.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(_s.inFixedStep ? _s.fixedTime : _s.time); }
float Time::unscaledTime() { return static_cast<float>(_s.unscaledTime); }
// At scale 0.5 a 0.02 s step spans 0.04 s of unscaled time; scale 0 must not reach the division.
float Time::fixedUnscaledDeltaTime() { return _s.timeScale > 0 ? _s.fixedDeltaTime / _s.timeScale : _s.fixedDeltaTime; }

void Time::SetFixedDeltaTime(float step) {
  // Negated so that NaN is refused too.
  if (!(step > 0.0f)) {
    Debug::LogWarning("time: fixed step must be positive; kept " + std::to_string(_s.fixedDeltaTime));
    return;
  }
  _s.fixedDeltaTime = step;
}

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.0f) || scale > 100.0f) {
    Debug::LogWarning("time: time scale must be in 0..100; kept " + std::to_string(_s.timeScale));
    return;
  }
  _s.timeScale = scale;
}

double Time::realtimeSinceStartupAsDouble() {
  if (_s.fixedClock) return _s.unscaledTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }

void Time::Reset() {
  // The choice of real-time clock survives the reset.
  bool fixedClock = _s.fixedClock;
  _s = TimeState();
  _s.fixedClock = fixedClock;
}
