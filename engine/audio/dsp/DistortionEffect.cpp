/*
 * Bends each sample along a curve whose steepness follows a level that glides in sub-blocks of up
 * to 32 frames.
 */
#include "engine/audio/dsp/DistortionEffect.h"

#include <algorithm>
#include <cmath>

void DistortionEffect::SetLevel(float level) {
  if (!std::isfinite(level)) level = 0.0f;
  _level.SetTarget(std::clamp(level, 0.0f, 1.0f));
}

void DistortionEffect::Process(float* s, int frames, int sampleRate) {
  constexpr int kSub = 32;
  for (int start = 0; start < frames; start += kSub) {
    int n = std::min(kSub, frames - start);
    _level.Step(n, sampleRate);
    // The cap keeps the division below finite: 0.99 gives a drive of 198. At level 0.5 the drive
    // is 2 and a sample of 0.5 becomes 0.75.
    float l = std::min(_level.current(), 0.99f);
    if (l <= 0.0f) continue;
    // Drive grows without bound as the level nears 1; the curve keeps the output within +-1.
    float k = 2.0f * l / (1.0f - l);
    float* p = s + 2 * start;
    for (int i = 0; i < 2 * n; ++i) {
      float x = p[i];
      p[i] = (1.0f + k) * x / (1.0f + k * std::fabs(x));
    }
  }
}
