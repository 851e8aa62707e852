/*
 * Declares a sound bank filter whose cutoff and resonance are written to an AudioLowPassFilter
 * through Push.
 */
#pragma once
#include "engine/audio/AudioLowPassFilter.h"
#include "sound/filters/ComponentSoundBankFilter.h"

class LowPassSoundBankFilter : public ComponentSoundBankFilter<AudioLowPassFilter> {
 public:
  // Defaults, disabled.
  LowPassSoundBankFilter() { Reset(); }
  // Enabled with these values.
  LowPassSoundBankFilter(int cutoffFrequency, float lowpassResonanceQ);

  // Restores both values but not the enabled flag, so a filter in use stays in use.
  void Reset() override;
  void Fields(FieldVisitor& v) override;

  int cutoffFrequency = 5000;  // Hz
  float lowpassResonanceQ = 1.0f;

 protected:
  void Push(AudioLowPassFilter& component) const override;
};
