#pragma once

// The count of a timed push or spin, one physics step at a time: the delay runs out first, then the
// time; the step that takes the time to zero or below still acts, and is the last.
namespace TimedCountdown {
enum class Phase { Waiting, Acting, Last };

inline Phase Step(float& delay, float& time, float dt) {
  if (delay > 0) {
    delay -= dt;
    return Phase::Waiting;
  }
  time -= dt;
  return time <= 0 ? Phase::Last : Phase::Acting;
}
}  // namespace TimedCountdown
