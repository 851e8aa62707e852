/*
 * Thickens a stereo signal by mixing it with three copies read from a ring buffer at delays swept
 * by a sine. The setters clean their input, and all values but the rate become targets that
 * Process glides towards in sub-blocks of up to 32 frames. Each sub-block works out where every
 * tap starts and ends, then writes each frame to the ring before reading the taps. Nothing is fed
 * back, so a sound leaves the ring after the longest delay.
 */
#include "engine/audio/dsp/ChorusEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Infinite values take the fallback rather than the nearest bound, and NaN needs the test because
// clamp would hand it back unchanged.
float Clean(float v, float lo, float hi, float fallback) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }
}  // namespace

ChorusEffect::ChorusEffect(float dryMix, float w1, float w2, float w3, float delayMs, float rate, float depth)
    : _rate(0.8f) {
  SetDryMix(dryMix);
  SetWetMix1(w1);
  SetWetMix2(w2);
  SetWetMix3(w3);
  SetDelay(delayMs);
  SetRate(rate);
  SetDepth(depth);
}

void ChorusEffect::SetDryMix(float v) { _dry.SetTarget(Clean(v, 0, 1, 0.5f)); }
void ChorusEffect::SetWetMix1(float v) { _wet[0].SetTarget(Clean(v, 0, 1, 0.5f)); }
void ChorusEffect::SetWetMix2(float v) { _wet[1].SetTarget(Clean(v, 0, 1, 0.5f)); }
void ChorusEffect::SetWetMix3(float v) { _wet[2].SetTarget(Clean(v, 0, 1, 0.5f)); }
void ChorusEffect::SetDelay(float ms) { _delay.SetTarget(Clean(ms, 0.1f, 100.0f, 40.0f)); }
// The rate only sets how fast the phase advances, so it can change at once without moving a tap.
void ChorusEffect::SetRate(float hz) { _rate = Clean(hz, 0, 20, 0.8f); }
void ChorusEffect::SetDepth(float v) { _depth.SetTarget(Clean(v, 0, 1, 0.03f)); }

void ChorusEffect::Process(float* s, int frames, int sampleRate) {
  // Room for the longest delay plus full depth, and a guard frame for interpolation.
  int need = static_cast<int>(0.2f * static_cast<float>(sampleRate)) + 4;
  // The size depends on the rate alone: at 48000 Hz it is 9604 frames, and the longest swing, 100
  // ms at depth 1, reaches 9600.
  if (_size != need) {
    _size = need;
    _line.assign(static_cast<size_t>(_size) * 2, 0.0f);
    _pos = 0;
  }
  constexpr int kSub = 32;
  const double twoPi = 2.0 * std::numbers::pi;
  const double phaseStep = twoPi * _rate / sampleRate;
  for (int start = 0; start < frames; start += kSub) {
    int n = std::min(kSub, frames - start);
    _dry.Step(n, sampleRate);
    for (auto& w : _wet) w.Step(n, sampleRate);
    _delay.Step(n, sampleRate, 0.05f);
    _depth.Step(n, sampleRate);
    float dry = _dry.current();
    float w[3] = {_wet[0].current(), _wet[1].current(), _wet[2].current()};
    float base = _delay.current() * 0.001f * static_cast<float>(sampleRate);
    float swing = base * _depth.current();
    // The LFO is evaluated at the end of the sub-block and interpolated from where the last
    // one ended, so a gliding delay or depth moves the taps without a jump.
    float d0[2][3], d1[2][3];
    for (int c = 0; c < 2; ++c)
      for (int t = 0; t < 3; ++t) {
        // The right channel runs a quarter cycle behind the left, which widens the image.
        double ph = _phase + twoPi * (t / 3.0 + c * 0.25);
        // The first sub-block has no stored end point and starts from the sine itself. With 40 ms
        // and depth 0.03 at 48000 Hz the taps swing 57.6 frames either side of 1920.
        d0[c][t] = _tapsSet ? _tapDelay[c][t] : base + swing * static_cast<float>(std::sin(ph));
        d1[c][t] = base + swing * static_cast<float>(std::sin(ph + phaseStep * n));
        _tapDelay[c][t] = d1[c][t];
      }
    _tapsSet = true;
    const float maxDelay = static_cast<float>(_size - 2);
    float* p = s + 2 * start;
    for (int i = 0; i < n; ++i) {
      const float in = _input.active() ? _input.Next() : 1.0f;
      _line[static_cast<size_t>(_pos) * 2] = in * p[2 * i];
      _line[static_cast<size_t>(_pos) * 2 + 1] = in * p[2 * i + 1];
      const float k = static_cast<float>(i) / static_cast<float>(n);
      for (int c = 0; c < 2; ++c) {
        float out = dry * p[2 * i + c];
        for (int t = 0; t < 3; ++t) {
          // A delay of at least 1 keeps the second interpolation point no later than the frame
          // just written.
          float d = std::clamp(d0[c][t] + (d1[c][t] - d0[c][t]) * k, 1.0f, maxDelay);
          float rp = static_cast<float>(_pos) - d;
          if (rp < 0) rp += static_cast<float>(_size);
          int i0 = static_cast<int>(rp);
          float fr = rp - static_cast<float>(i0);
          int i1 = i0 + 1 == _size ? 0 : i0 + 1;
          float a = _line[static_cast<size_t>(i0) * 2 + c], b = _line[static_cast<size_t>(i1) * 2 + c];
          out += w[t] * (a + (b - a) * fr);
        }
        p[2 * i + c] = out;
      }
      if (++_pos == _size) _pos = 0;
    }
    _phase += phaseStep * n;
    if (_phase > twoPi) _phase = std::fmod(_phase, twoPi);
  }
}

void ChorusEffect::Reset() {
  std::fill(_line.begin(), _line.end(), 0.0f);
  _pos = 0;
  _phase = 0.0;
  _tapsSet = false;
  _input.Finish();
  _dry.Jump();
  for (auto& w : _wet) w.Jump();
  _delay.Jump();
  _depth.Jump();
}
