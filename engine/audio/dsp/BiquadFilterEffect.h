#pragma once
#include "engine/audio/dsp/AudioEffect.h"
#include "engine/audio/dsp/Smoothed.h"

// Resonant second-order low-pass or high-pass (12 dB per octave). Resonance 1 is a flat
// (maximally flat) response; higher values raise a peak at the cutoff.
class BiquadFilterEffect : public AudioEffect {
 public:
  enum class Kind { LowPass, HighPass };
  explicit BiquadFilterEffect(Kind kind, float cutoffHz = 5000.0f, float resonance = 1.0f);

  void SetCutoff(float hz);
  void SetResonance(float q);
  float cutoff() const { return _cutoff.target(); }
  float resonance() const { return _resonance.target(); }

  // True once the glide towards the last cutoff and resonance has ended.
  bool IsSettled() const {
    return _cutoff.current() == _cutoff.target() && _resonance.current() == _resonance.target();
  }
  // Clears the filter memory but keeps the glide where it is.
  void ClearHistory();

  void Process(float* stereo, int frames, int sampleRate) override;
  void Reset() override;
  void Join(const float* stereoFrame, int rampFrames) override;
  std::unique_ptr<AudioEffect> Clone() const override { return std::make_unique<BiquadFilterEffect>(*this); }

 private:
  void Design(int sampleRate);
  Kind _kind;
  Smoothed _cutoff;
  Smoothed _resonance;
  int _designedRate = 0;
  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _x1[2] = {0, 0}, _x2[2] = {0, 0}, _y1[2] = {0, 0}, _y2[2] = {0, 0};
};
