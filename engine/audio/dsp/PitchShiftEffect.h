#pragma once
#include <vector>

#include "engine/audio/dsp/AudioEffect.h"
#include "engine/audio/dsp/Smoothed.h"

// Changes pitch without changing duration: two crossfaded read heads sweep a short delay line.
// At a ratio of 1 the stage fades itself out of the path, so it adds no colour when idle; faded out
// and staying out it only keeps its delay line filled (a block copy), so it costs next to nothing
// and fades back in exactly as if it had run all along.
class PitchShiftEffect : public AudioEffect {
 public:
  explicit PitchShiftEffect(float ratio = 1.0f) { SetPitch(ratio); }
  // 0.5 = an octave down, 2 = an octave up.
  void SetPitch(float ratio);
  float pitch() const { return _ratio.target(); }
  void Process(float* stereo, int frames, int sampleRate) override;
  void Reset() override;
  // Off: the per-sample loop runs even while idle (to check that skipping it changes nothing).
  void SetIdleSkip(bool on) { _idleSkip = on; }

 private:
  Smoothed _ratio;
  Smoothed _mix;
  std::vector<float> _line;
  int _size = 0, _pos = 0;
  double _phase = 0.0;
  bool _idleSkip = true;

  bool Idle() const;
  void Record(const float* stereo, int frames);
};
