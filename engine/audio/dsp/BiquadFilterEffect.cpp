#include "engine/audio/dsp/BiquadFilterEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int kSubBlock = 32;
float Flush(float v) { return std::fabs(v) < 1e-20f ? 0.0f : v; }
}  // namespace

BiquadFilterEffect::BiquadFilterEffect(Kind kind, float cutoffHz, float resonance) : _kind(kind) {
  SetCutoff(cutoffHz);
  SetResonance(resonance);
}

// Cutoff glides in log-frequency so sweeps sound even; NaN and silly values are held to a sane range.
void BiquadFilterEffect::SetCutoff(float hz) {
  if (!std::isfinite(hz)) hz = hz > 0 ? 1e6f : 10.0f;
  _cutoff.SetTarget(std::log(std::clamp(hz, 10.0f, 1e6f)));
}
void BiquadFilterEffect::SetResonance(float q) {
  if (!std::isfinite(q)) q = 1.0f;
  _resonance.SetTarget(std::clamp(q, 0.1f, 20.0f));
}

void BiquadFilterEffect::Design(int sampleRate) {
  float nyquistSafe = 0.49f * static_cast<float>(sampleRate);
  float f = std::min(std::exp(_cutoff.current()), nyquistSafe);
  // Resonance 1 maps to the maximally flat Q.
  float q = _resonance.current() * static_cast<float>(std::numbers::sqrt2 / 2.0);
  float w0 = 2.0f * std::numbers::pi_v<float> * f / static_cast<float>(sampleRate);
  float cw = std::cos(w0);
  float alpha = std::sin(w0) / (2.0f * q);
  float a0 = 1.0f + alpha;
  if (_kind == Kind::LowPass) {
    _b0 = (1.0f - cw) * 0.5f / a0;
    _b1 = (1.0f - cw) / a0;
  } else {
    _b0 = (1.0f + cw) * 0.5f / a0;
    _b1 = -(1.0f + cw) / a0;
  }
  _b2 = _b0;
  _a1 = -2.0f * cw / a0;
  _a2 = (1.0f - alpha) / a0;
  _designedRate = sampleRate;
}

void BiquadFilterEffect::Process(float* s, int frames, int sampleRate) {
  if (_designedRate != sampleRate) Design(sampleRate);
  for (int start = 0; start < frames; start += kSubBlock) {
    int n = std::min(kSubBlock, frames - start);
    bool moved = _cutoff.Step(n, sampleRate);
    moved = _resonance.Step(n, sampleRate) || moved;
    if (moved) Design(sampleRate);
    float* p = s + 2 * start;
    for (int c = 0; c < 2; ++c) {
      float x1 = _x1[c], x2 = _x2[c], y1 = _y1[c], y2 = _y2[c];
      for (int i = 0; i < n; ++i) {
        float x = p[2 * i + c];
        // Direct form I: stays well behaved while the coefficients glide.
        float y = _b0 * x + _b1 * x1 + _b2 * x2 - _a1 * y1 - _a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        p[2 * i + c] = y;
      }
      _x1[c] = x1;
      _x2[c] = x2;
      _y1[c] = Flush(y1);
      _y2[c] = Flush(y2);
    }
  }
}

void BiquadFilterEffect::ClearHistory() {
  for (int c = 0; c < 2; ++c) _x1[c] = _x2[c] = _y1[c] = _y2[c] = 0.0f;
}

// The steady state for an input holding at the frame: a low-pass passes it, a high-pass blocks it.
void BiquadFilterEffect::Join(const float* frame, int /*rampFrames*/) {
  const float dcGain = _kind == Kind::LowPass ? 1.0f : 0.0f;
  for (int c = 0; c < 2; ++c) {
    _x1[c] = _x2[c] = frame[c];
    _y1[c] = _y2[c] = dcGain * frame[c];
  }
}

void BiquadFilterEffect::Reset() {
  ClearHistory();
  _cutoff.Jump();
  _resonance.Jump();
  _designedRate = 0;
}
