/*
 * Holds one gliding level and no sample history, so Reset only has to jump the level; the getter
 * reports the target, not the value reached so far.
 */
#pragma once
#include "engine/audio/dsp/AudioEffect.h"
#include "engine/audio/dsp/Smoothed.h"

// Soft-clipping waveshaper; level 0 passes the signal unchanged, 1 is heavy clipping.
class DistortionEffect : public AudioEffect {
 public:
  explicit DistortionEffect(float level = 0.5f) { SetLevel(level); }
  void SetLevel(float level);
  float level() const { return _level.target(); }
  void Process(float* stereo, int frames, int sampleRate) override;
  void Reset() override { _level.Jump(); }
  std::unique_ptr<AudioEffect> Clone() const override { return std::make_unique<DistortionEffect>(*this); }

 private:
  Smoothed _level;
};
