#pragma once
#include <cstdint>

struct TimeState {
  double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  bool inFixedStep = false;
  bool fixedClock = false;  // real-time clock follows unscaled time
};

// The clocks. Values are set by the frame loop; inside a physics step deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble() { return _s.time; }
  static float unscaledTime();
  static double unscaledTimeAsDouble() { return _s.unscaledTime; }
  static float fixedDeltaTime() { return _s.fixedDeltaTime; }
  static void SetFixedDeltaTime(float step);
  static float fixedTime() { return static_cast<float>(_s.fixedTime); }
  static float fixedUnscaledDeltaTime();
  static float timeScale() { return _s.timeScale; }
  static void SetTimeScale(float scale);
  static float maximumDeltaTime() { return _s.maximumDeltaTime; }
  static void SetMaximumDeltaTime(float v) { _s.maximumDeltaTime = v; }
  static int frameCount() { return _s.frameCount; }
  static bool inFixedTimeStep() { return _s.inFixedStep; }
  static float timeSinceLevelLoad() { return static_cast<float>(_s.time - _s.levelLoadTime); }
  // A live real-time clock (seconds since start-up); in a fixed-step run it follows the frames.
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();

  // Frame loop.
  static TimeState& Mutable() { return _s; }
  static void Reset();
  // The real-time clock follows the frames (deterministic runs, tests) instead of the wall clock.
  static void UseFrameClock(bool on) { _s.fixedClock = on; }

 private:
  static inline TimeState _s;
};
