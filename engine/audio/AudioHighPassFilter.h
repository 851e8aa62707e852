/*
 * Pairs two public fields with a high-pass stage embedded in the component, so pointers to the
 * stage end with the component.
 */
#pragma once
#include "engine/audio/AudioFilter.h"
#include "engine/audio/dsp/BiquadFilterEffect.h"

class AudioHighPassFilter : public AudioFilter {
  CO_OBJECT(AudioHighPassFilter, AudioFilter)
 public:
  float cutoffFrequency = 5000.0f;  // Hz
  float highpassResonanceQ = 1.0f;  // 1..10

  void Fields(FieldVisitor& v) override;

 protected:
  AudioEffect* SyncedEffect() override;

 private:
  BiquadFilterEffect _stage{BiquadFilterEffect::Kind::HighPass};
};
