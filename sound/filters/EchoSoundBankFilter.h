/*
 * Declares a sound bank filter whose delay, decay and mix values are written to an AudioEchoFilter
 * through Push.
 */
#pragma once
#include "engine/audio/AudioEchoFilter.h"
#include "sound/filters/ComponentSoundBankFilter.h"

class EchoSoundBankFilter : public ComponentSoundBankFilter<AudioEchoFilter> {
 public:
  // Defaults, disabled.
  EchoSoundBankFilter() { Reset(); }
  // Enabled with these values.
  EchoSoundBankFilter(int delay, float decayRatio, float wetMix, float dryMix);

  // Runs in the default constructor too, after the initializers below, so its values win.
  void Reset() override;
  void Fields(FieldVisitor& v) override;

  int delay = 500;  // ms
  float decayRatio = 0.5f;
  float wetMix = 1.0f;
  float dryMix = 1.0f;

 protected:
  void Push(AudioEchoFilter& component) const override;
};
