/*
 * Counts a float duration down by elapsed steps and remembers the frame in which it crossed zero.
 */
#include "core/routines/Timer.h"

#include <algorithm>

#include "core/strings/TextForm.h"
#include "engine/time/Time.h"

Timer::Timer(float duration) : _timeRemaining(std::max(0.0f, duration)), _duration(std::max(0.0f, duration)) {}

bool Timer::HasFinishedThisFrame() const { return _frameFinished == Time::frameCount(); }

// The recorded finish frame is kept, so HasFinishedThisFrame() stays true after a restart within
// that frame.
void Timer::Reset(float duration) {
  _duration = std::max(0.0f, duration);
  _timeRemaining = _duration;
}

bool Timer::Update() { return Update(Time::deltaTime()); }

bool Timer::Update(float elapsedTime) {
  // Tested before subtracting, so only the crossing is recorded: 0.5 left and a 0.6 step records
  // the frame and leaves -0.1, and later updates skip this.
  if (_timeRemaining > 0 && elapsedTime >= _timeRemaining) _frameFinished = Time::frameCount();
  _timeRemaining -= elapsedTime;
  return _timeRemaining <= 0;
}

std::string Timer::ToString() const { return TextForm::Float(_timeRemaining); }
