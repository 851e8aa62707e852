#pragma once
#include "sound/filters/ComponentSoundBankFilter.h"
#include "engine/audio/AudioLowPassFilter.h"

class LowPassSoundBankFilter : public ComponentSoundBankFilter<AudioLowPassFilter> {
 public:
  // Defaults, disabled.
  LowPassSoundBankFilter() { Reset(); }
  // Enabled with these values.
  LowPassSoundBankFilter(int cutoffFrequency, float lowpassResonanceQ);

  void Reset() override;
  void Fields(FieldVisitor& v) override;

  int cutoffFrequency = 5000;  // Hz
  float lowpassResonanceQ = 1.0f;

 protected:
  void Push(AudioLowPassFilter& component) const override;
};
