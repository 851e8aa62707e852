/*
 * Declares a sound bank filter that holds a single distortion level and hands it to an
 * AudioDistortionFilter through Push.
 */
#pragma once
#include "engine/audio/AudioDistortionFilter.h"
#include "sound/filters/ComponentSoundBankFilter.h"

class DistortionSoundBankFilter : public ComponentSoundBankFilter<AudioDistortionFilter> {
 public:
  // Defaults, disabled.
  DistortionSoundBankFilter() { Reset(); }
  // Enabled with these values.
  explicit DistortionSoundBankFilter(float distortionLevel);

  // Restores the level only; the enabled flag keeps its state.
  void Reset() override;
  void Fields(FieldVisitor& v) override;

  float distortionLevel = 0.5f;

 protected:
  void Push(AudioDistortionFilter& component) const override;
};
