/*
 * Holds public fields that may change at any moment but reach the embedded low-pass stage only
 * when SyncedEffect() copies them.
 */
#pragma once
#include "engine/audio/AudioFilter.h"
#include "engine/audio/dsp/BiquadFilterEffect.h"

class AudioLowPassFilter : public AudioFilter {
  CO_OBJECT(AudioLowPassFilter, AudioFilter)
 public:
  float cutoffFrequency = 5000.0f;  // Hz
  float lowpassResonanceQ = 1.0f;   // 1..10

  void Fields(FieldVisitor& v) override;

 protected:
  AudioEffect* SyncedEffect() override;

 private:
  BiquadFilterEffect _stage{BiquadFilterEffect::Kind::LowPass};
};
