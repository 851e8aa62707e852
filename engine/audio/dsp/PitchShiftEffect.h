#pragma once
#include <vector>

#include "engine/audio/dsp/AudioEffect.h"
#include "engine/audio/dsp/Smoothed.h"

// Changes pitch without changing duration: two crossfaded read heads sweep a short delay line.
// At a ratio of 1 the stage fades itself out of the path, so it adds no colour when idle.
class PitchShiftEffect : public AudioEffect {
 public:
  explicit PitchShiftEffect(float ratio = 1.0f) { SetPitch(ratio); }
  // 0.5 = an octave down, 2 = an octave up.
  void SetPitch(float ratio);
  float pitch() const { return _ratio.target(); }
  void Process(float* stereo, int frames, int sampleRate) override;
  void Reset() override;

 private:
  Smoothed _ratio;
  Smoothed _mix;
  std::vector<float> _line;
  int _size = 0, _pos = 0;
  double _phase = 0.0;
};
