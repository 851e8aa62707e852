#include "engine/audio/dsp/EchoEffect.h"

#include <algorithm>
#include <cmath>

namespace {
float Clean(float v, float lo, float hi, float fallback) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }
// A new delay time is reached by crossfading from the old read position to the new one.
constexpr float kDelayFadeSeconds = 0.01f;
int FadeFrames(int rate) { return std::max(1, static_cast<int>(kDelayFadeSeconds * static_cast<float>(rate))); }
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

void EchoEffect::Reserve(int frames) {
  if (frames <= _size) return;
  // Grows by half again at least, so a slow sweep upwards does not copy the line every frame.
  const int size = std::max(frames, _size + _size / 2);
  std::vector<float> line(static_cast<size_t>(size) * 2, 0.0f);
  // Oldest first, so every frame keeps its age. The new older part is silence; the kept frames
  // older than any read position fade in from it, so a read position moving back past the end
  // of what was kept does not step.
  const int inUse = std::max(_delay, _fadeLeft > 0 ? _fromDelay : 0);
  const int edge = std::clamp(_size - inUse, 0, FadeFrames(_rate));
  for (int k = 0; k < _size; ++k) {
    const size_t from = static_cast<size_t>((_pos + k) % _size) * 2;
    const float g = k < edge ? static_cast<float>(k) / static_cast<float>(edge) : 1.0f;
    line[static_cast<size_t>(k) * 2] = g * _line[from];
    line[static_cast<size_t>(k) * 2 + 1] = g * _line[from + 1];
  }
  _pos = _size == 0 ? 0 : _size;
  if (_pos == size) _pos = 0;
  _line = std::move(line);
  _size = size;
}

void EchoEffect::Process(float* s, int frames, int sampleRate) {
  const int want = std::max(1, static_cast<int>(std::lround(_delayMs * 0.001f * static_cast<float>(sampleRate))));
  if (sampleRate != _rate) {
    _rate = sampleRate;
    _line.clear();
    _size = _pos = _fadeLeft = 0;
    _delay = want;
  }
  const int fadeFrames = FadeFrames(sampleRate);
  // Room for a fade's worth of history beyond the delay, to fade in from when it grows.
  Reserve(want + fadeFrames);
  // A change during a crossfade waits for it to end, so there are never more than two taps.
  if (want != _delay && _fadeLeft == 0) {
    _fromDelay = _delay;
    _delay = want;
    _fadeLeft = fadeFrames;
  }
  constexpr int kSub = 32;
  for (int start = 0; start < frames; start += kSub) {
    int n = std::min(kSub, frames - start);
    _decay.Step(n, sampleRate);
    _wet.Step(n, sampleRate);
    _dry.Step(n, sampleRate);
    const float decay = _decay.current(), wet = _wet.current(), dry = _dry.current();
    float* p = s + 2 * start;
    for (int i = 0; i < n; ++i) {
      int rp = _pos - _delay;
      if (rp < 0) rp += _size;
      float d[2] = {_line[static_cast<size_t>(rp) * 2], _line[static_cast<size_t>(rp) * 2 + 1]};
      if (_fadeLeft > 0) {
        int op = _pos - _fromDelay;
        if (op < 0) op += _size;
        const float k = static_cast<float>(_fadeLeft) / static_cast<float>(fadeFrames);
        for (int c = 0; c < 2; ++c) d[c] += k * (_line[static_cast<size_t>(op) * 2 + c] - d[c]);
        --_fadeLeft;
      }
      const float in = _input.active() ? _input.Next() : 1.0f;
      float* w = &_line[static_cast<size_t>(_pos) * 2];
      for (int c = 0; c < 2; ++c) {
        const float x = p[2 * i + c];
        w[c] = in * x + d[c] * decay;
        p[2 * i + c] = dry * x + wet * d[c];
      }
      if (++_pos == _size) _pos = 0;
    }
  }
}

void EchoEffect::Join(const float* /*stereoFrame*/, int rampFrames) { _input.Start(rampFrames); }

void EchoEffect::Reset() {
  std::fill(_line.begin(), _line.end(), 0.0f);
  _fadeLeft = 0;
  _delay = std::max(1, static_cast<int>(std::lround(_delayMs * 0.001f * static_cast<float>(_rate))));
  _input.Finish();
  _decay.Jump();
  _wet.Jump();
  _dry.Jump();
}

float EchoEffect::TailSeconds() const {
  float d = _decay.target();
  float repeats = d <= 0.0f ? 1.0f : std::min(60.0f, std::log(0.0001f) / std::log(d) + 1.0f);
  return std::min(10.0f, repeats * _delayMs * 0.001f);
}
