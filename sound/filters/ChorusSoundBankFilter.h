/*
 * Declares the chorus settings a bank holds, which the component filter base writes into an
 * AudioChorusFilter on each instance using them.
 */
#pragma once
#include "engine/audio/AudioChorusFilter.h"
#include "sound/filters/ComponentSoundBankFilter.h"

class ChorusSoundBankFilter : public ComponentSoundBankFilter<AudioChorusFilter> {
 public:
  // Defaults, disabled.
  ChorusSoundBankFilter() { Reset(); }
  // Enabled with these values.
  ChorusSoundBankFilter(float dryMix, float wetMix1, float wetMix2, float wetMix3, float delay, float rate,
                        float depth);

  // The default constructor calls this; during construction the call resolves to this class's
  // version, even for a derived object.
  void Reset() override;
  void Fields(FieldVisitor& v) override;

  float dryMix = 0.5f;
  float wetMix1 = 0.5f;
  float wetMix2 = 0.5f;
  float wetMix3 = 0.5f;
  float delay = 40.0f;  // ms
  float rate = 0.8f;    // Hz
  float depth = 0.03f;

 protected:
  void Push(AudioChorusFilter& component) const override;
};
