/*
 * Shifts pitch by reading a ring of recent input at a steadily shrinking or growing delay, through
 * two heads half a cycle apart. SetPitch sets targets for the ratio and for the share of shifted
 * sound; Process writes every frame to the ring, either in its loop or, when Idle holds, through
 * Record. Both routes must leave the ring and its write position alike, or a later fade-in would
 * read the wrong history.
 */
#include "engine/audio/dsp/PitchShiftEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void PitchShiftEffect::SetPitch(float ratio) {
  if (!std::isfinite(ratio)) ratio = 1.0f;
  ratio = std::clamp(ratio, 0.5f, 2.0f);
  _ratio.SetTarget(ratio);
  _mix.SetTarget(std::fabs(ratio - 1.0f) < 1e-4f ? 0.0f : 1.0f);
}

void PitchShiftEffect::Process(float* s, int frames, int rate) {
  int window = std::max(64, rate / 20);  // 50 ms grains
  if (_size != window + 2) {
    _size = window + 2;
    _line.assign(static_cast<size_t>(_size) * 2, 0.0f);
    _pos = 0;
    _phase = 0.0;
  }
  if (_idleSkip && Idle()) {
    // The loop would leave the signal alone, the phase where it is (its step is 0 at a ratio of 1)
    // and the smoothed values at their targets: only the line moves on.
    Record(s, frames);
    _ratio.Step(frames, rate, 0.02f);
    _mix.Step(frames, rate, 0.01f);
    return;
  }
  constexpr int kSub = 32;
  for (int start = 0; start < frames; start += kSub) {
    int n = std::min(kSub, frames - start);
    _ratio.Step(n, rate, 0.02f);
    _mix.Step(n, rate, 0.01f);
    float mix = _mix.current();
    float* p = s + 2 * start;
    // Ratio 2 gives -1/window: the delay loses one frame per frame, so a head covers input at
    // double speed. Ratio 0.5 adds half a frame per frame.
    double step = (1.0 - _ratio.current()) / window;
    for (int i = 0; i < n; ++i) {
      _line[static_cast<size_t>(_pos) * 2] = p[2 * i];
      _line[static_cast<size_t>(_pos) * 2 + 1] = p[2 * i + 1];
      if (mix > 0.0f) {
        float out[2] = {0, 0};
        for (int head = 0; head < 2; ++head) {
          double ph = _phase + 0.5 * head;
          ph -= std::floor(ph);
          float w = static_cast<float>(std::sin(std::numbers::pi * ph));
          // Squared sines half a cycle apart sum to 1, and a head's weight is 0 where its phase
          // wraps and its read position jumps a whole window.
          w *= w;
          double rp = _pos - 1.0 - ph * window;
          if (rp < 0) rp += _size;
          int i0 = static_cast<int>(rp);
          float fr = static_cast<float>(rp - i0);
          int i1 = i0 + 1 == _size ? 0 : i0 + 1;
          for (int c = 0; c < 2; ++c) {
            float a = _line[static_cast<size_t>(i0) * 2 + c], b = _line[static_cast<size_t>(i1) * 2 + c];
            out[c] += w * (a + (b - a) * fr);
          }
        }
        p[2 * i] += mix * (out[0] - p[2 * i]);
        p[2 * i + 1] += mix * (out[1] - p[2 * i + 1]);
      }
      _phase += step;
      _phase -= std::floor(_phase);
      if (++_pos == _size) _pos = 0;
    }
  }
}

bool PitchShiftEffect::Idle() const {
  // SetPitch also fades the mix out for a ratio within 0.0001 of 1, but only exactly 1 keeps the
  // phase still, hence the stricter test.
  return _mix.current() == 0.0f && _mix.target() == 0.0f && _ratio.current() == _ratio.target() &&
         _ratio.current() == 1.0f;
}

void PitchShiftEffect::Record(const float* s, int frames) {
  // Only the newest `_size` frames can still be read.
  const int keep = std::min(frames, _size);
  const float* from = s + 2 * static_cast<size_t>(frames - keep);
  _pos = static_cast<int>((_pos + static_cast<long long>(frames - keep)) % _size);
  for (int done = 0; done < keep;) {
    // Copies up to the end of the ring, then from its start: 1000 frames at position 2000 of 2402
    // go in as 402 and 598.
    const int n = std::min(keep - done, _size - _pos);
    std::copy(from + 2 * done, from + 2 * (done + n), _line.begin() + 2 * static_cast<std::ptrdiff_t>(_pos));
    done += n;
    _pos += n;
    if (_pos == _size) _pos = 0;
  }
}

void PitchShiftEffect::Reset() {
  std::fill(_line.begin(), _line.end(), 0.0f);
  _pos = 0;
  _phase = 0.0;
  _ratio.Jump();
  _mix.Jump();
}
