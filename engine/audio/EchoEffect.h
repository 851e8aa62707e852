#pragma once
#include <vector>

#include "engine/audio/AudioEffect.h"
#include "engine/audio/Smoothed.h"

// Feedback delay: the input comes back after `delay` ms, each repeat scaled by `decayRatio`.
class EchoEffect : public AudioEffect {
 public:
  EchoEffect(float delayMs = 500.0f, float decayRatio = 0.5f, float wetMix = 1.0f, float dryMix = 1.0f);
  void SetDelay(float ms);
  void SetDecayRatio(float ratio);
  void SetWetMix(float mix);
  void SetDryMix(float mix);
  float delay() const { return _delayMs; }
  float decayRatio() const { return _decay.target(); }
  float wetMix() const { return _wet.target(); }
  float dryMix() const { return _dry.target(); }

  void Process(float* stereo, int frames, int sampleRate) override;
  void Reset() override;
  float TailSeconds() const override;

 private:
  float _delayMs;
  Smoothed _decay, _wet, _dry;
  std::vector<float> _line;  // interleaved stereo ring
  int _length = 0;           // frames in the ring (= the delay)
  int _pos = 0;
};
