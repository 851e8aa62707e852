#pragma once
#include "engine/math/Color.h"

// Scene-wide look: ambient light, linear fog, and the sky gradient drawn behind cameras that
// clear to the sky.
struct RenderSettings {
  static inline Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  static inline float fogStartDistance = 0.0f;
  static inline float fogEndDistance = 300.0f;
  static inline Color skyColorTop{0.35f, 0.55f, 0.85f, 1.0f};
  static inline Color skyColorBottom{0.8f, 0.87f, 0.95f, 1.0f};

  // Back to the start-up values (tests).
  static void Reset();
};
