#pragma once
#include "mathlib/SeedList.h"

// Game time as a 1D noise signal, one independent signal per seed index.
class ScrollingNoise {
 public:
  explicit ScrollingNoise(bool normalized);

  // (seed + game time * scrollSpeed) through 1D Perlin noise, times multiplier.
  float GetValue(float scrollSpeed, float multiplier, int seedIndex);
  float GetValue(float scrollSpeed, float multiplier) { return GetValue(scrollSpeed, multiplier, 0); }

 private:
  SeedList _seedList;
  bool _normalize;
};
