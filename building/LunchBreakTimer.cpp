/*
 * Shows the remaining time it is handed as minutes and seconds, and hides the container once that
 * time runs out. It keeps no clock, so the caller must go on calling ShowTime, including once with
 * zero or less to hide it.
 */
#include "building/LunchBreakTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

CO_REGISTER(LunchBreakTimer, SingletonBehaviour<LunchBreakTimer>) {}

void LunchBreakTimer::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_container", _container);
  v.Field("_timerText", _timerText);
}

void LunchBreakTimer::Start() {
  if (_container) _container->SetActive(false);
}

std::string LunchBreakTimer::Format(float time) {
  // Rounding up keeps 00:01 on display until the time really reaches zero; 61.2 becomes 62 and
  // reads 01:02.
  const int total = static_cast<int>(std::ceil(time));
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", total / 60, total % 60);
  return buffer;
}

void LunchBreakTimer::ShowTime(float time) {
  if (time > 0.0f) {
    if (_container && !_container->activeSelf()) _container->SetActive(true);
    if (_timerText) _timerText->SetText(Format(time));
  } else if (_container && _container->activeSelf()) {
    _container->SetActive(false);
  }
}
