/*
 * Repeats the input through a stereo ring whose length in frames is the delay. The setters store a
 * clamped delay and smoothing targets; Process picks them up, resizing the ring when the delay or
 * sample rate changes its length.
 */
#include "engine/audio/EchoEffect.h"

#include <algorithm>
#include <cmath>

namespace {
// NaN needs the fallback, since std::clamp would pass it through.
float Clean(float v, float lo, float hi, float fallback) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }
}  // namespace

EchoEffect::EchoEffect(float delayMs, float decayRatio, float wetMix, float dryMix) : _delayMs(500.0f) {
  SetDelay(delayMs);
  SetDecayRatio(decayRatio);
  SetWetMix(wetMix);
  SetDryMix(dryMix);
}

void EchoEffect::SetDelay(float ms) { _delayMs = Clean(ms, 1.0f, 5000.0f, 500.0f); }
// Feedback stays below 1 so the loop can never run away.
void EchoEffect::SetDecayRatio(float r) { _decay.SetTarget(Clean(r, 0.0f, 0.99f, 0.5f)); }
void EchoEffect::SetWetMix(float m) { _wet.SetTarget(Clean(m, 0.0f, 1.0f, 1.0f)); }
void EchoEffect::SetDryMix(float m) { _dry.SetTarget(Clean(m, 0.0f, 1.0f, 1.0f)); }

void EchoEffect::Process(float* s, int frames, int sampleRate) {
  int want = std::max(1, static_cast<int>(std::lround(_delayMs * 0.001f * static_cast<float>(sampleRate))));
  if (want != _length) {
    // A new delay time restarts the line; echoes already in flight are dropped rather than smeared.
    _length = want;
    _line.assign(static_cast<size_t>(_length) * 2, 0.0f);
    _pos = 0;
  }
  constexpr int kSub = 32;
  for (int start = 0; start < frames; start += kSub) {
    int n = std::min(kSub, frames - start);
    _decay.Step(n, sampleRate);
    _wet.Step(n, sampleRate);
    _dry.Step(n, sampleRate);
    float decay = _decay.current(), wet = _wet.current(), dry = _dry.current();
    float* p = s + 2 * start;
    for (int i = 0; i < n; ++i) {
      float* tap = &_line[static_cast<size_t>(_pos) * 2];
      for (int c = 0; c < 2; ++c) {
        float x = p[2 * i + c];
        float d = tap[c];
        // The slot is read before it is overwritten, so a sample returns after exactly _length
        // frames. With decay 0.5 an impulse of 1 comes back as 1, 0.5, 0.25, each times wet.
        tap[c] = x + d * decay;
        p[2 * i + c] = dry * x + wet * d;
      }
      if (++_pos == _length) _pos = 0;
    }
  }
}

void EchoEffect::Reset() {
  std::fill(_line.begin(), _line.end(), 0.0f);
  _pos = 0;
  _decay.Jump();
  _wet.Jump();
  _dry.Jump();
}

float EchoEffect::TailSeconds() const {
  float d = _decay.target();
  // Counts repeats until the level falls to 0.0001: decay 0.5 gives about 14.3, or 7.1 seconds at
  // 500 ms.
  float repeats = d <= 0.0f ? 1.0f : std::min(60.0f, std::log(0.0001f) / std::log(d) + 1.0f);
  return std::min(10.0f, repeats * _delayMs * 0.001f);
}
