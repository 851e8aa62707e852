/*
 * Pairs a public distortion level with a private effect that receives it when SyncedEffect is
 * called.
 */
#pragma once
#include "engine/audio/AudioFilter.h"
#include "engine/audio/dsp/DistortionEffect.h"

class AudioDistortionFilter : public AudioFilter {
  CO_OBJECT(AudioDistortionFilter, AudioFilter)
 public:
  float distortionLevel = 0.5f;  // 0..1

  void Fields(FieldVisitor& v) override;

 protected:
  AudioEffect* SyncedEffect() override;

 private:
  DistortionEffect _stage;
};
