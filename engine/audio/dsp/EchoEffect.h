#pragma once
#include <vector>

#include "engine/audio/dsp/AudioEffect.h"
#include "engine/audio/dsp/Smoothed.h"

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
  std::unique_ptr<AudioEffect> Clone() const override { return std::make_unique<EchoEffect>(*this); }
  void Join(const float* stereoFrame, int rampFrames) override;
  float TailSeconds() const override;

 private:
  // Makes room for `frames` of delay, keeping what the line holds.
  void Reserve(int frames);
  float _delayMs;
  Smoothed _decay, _wet, _dry;
  Ramp _input;
  std::vector<float> _line;  // interleaved stereo ring
  int _size = 0;             // frames in the ring: more than the longest delay in use
  int _pos = 0;              // where the next frame is written
  int _rate = 0;
  int _delay = 0;      // frames between writing and reading
  int _fromDelay = 0;  // the delay being faded away from after a change
  int _fadeLeft = 0;   // frames of that crossfade still to go
};
