#pragma once
#include "presentation/TimeManager.h"

// Test access to the time manager's scene-set fields.
struct TimeManagerAccess {
  static void AdjustStepWithScale(TimeManager& m, bool on) { m._adjustFixedDeltaTimeWithTimeScale = on; }
  static float Target(const TimeManager& m) { return m._targetScale; }
};
