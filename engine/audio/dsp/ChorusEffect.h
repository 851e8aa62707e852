#pragma once
#include <vector>

#include "engine/audio/dsp/AudioEffect.h"
#include "engine/audio/dsp/Smoothed.h"

// Three modulated delay taps (a third of a cycle apart) mixed over the dry signal.
// delay in ms, rate in Hz, depth as a fraction of the delay.
class ChorusEffect : public AudioEffect {
 public:
  ChorusEffect(float dryMix = 0.5f, float wetMix1 = 0.5f, float wetMix2 = 0.5f, float wetMix3 = 0.5f,
               float delayMs = 40.0f, float rate = 0.8f, float depth = 0.03f);
  void SetDryMix(float v);
  void SetWetMix1(float v);
  void SetWetMix2(float v);
  void SetWetMix3(float v);
  void SetDelay(float ms);
  void SetRate(float hz);
  void SetDepth(float v);
  float dryMix() const { return _dry.target(); }
  float wetMix1() const { return _wet[0].target(); }
  float wetMix2() const { return _wet[1].target(); }
  float wetMix3() const { return _wet[2].target(); }
  float delay() const { return _delay.target(); }
  float rate() const { return _rate; }
  float depth() const { return _depth.target(); }

  void Process(float* stereo, int frames, int sampleRate) override;
  void Reset() override;
  std::unique_ptr<AudioEffect> Clone() const override { return std::make_unique<ChorusEffect>(*this); }
  void Join(const float* /*stereoFrame*/, int rampFrames) override { _input.Start(rampFrames); }
  float TailSeconds() const override { return 0.25f; }

 private:
  Smoothed _dry, _wet[3], _delay, _depth;
  float _rate;
  Ramp _input;
  double _phase = 0.0;
  // Each tap's delay at the end of the last sub-block, where the next one starts.
  float _tapDelay[2][3] = {};
  bool _tapsSet = false;
  std::vector<float> _line;
  int _size = 0;
  int _pos = 0;
};
