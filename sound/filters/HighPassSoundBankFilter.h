/*
 * Declares a sound bank filter whose cutoff and resonance are written to an AudioHighPassFilter
 * through Push.
 */
#pragma once
#include "engine/audio/AudioHighPassFilter.h"
#include "sound/filters/ComponentSoundBankFilter.h"

class HighPassSoundBankFilter : public ComponentSoundBankFilter<AudioHighPassFilter> {
 public:
  // Defaults, disabled.
  HighPassSoundBankFilter() { Reset(); }
  // Enabled with these values.
  HighPassSoundBankFilter(int cutoffFrequency, float highpassResonanceQ);

  // Restores both values but not the enabled flag, so a filter in use stays in use.
  void Reset() override;
  void Fields(FieldVisitor& v) override;

  int cutoffFrequency = 5000;  // Hz
  float highpassResonanceQ = 1.0f;

 protected:
  void Push(AudioHighPassFilter& component) const override;
};
