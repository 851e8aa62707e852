/*
 * Keeps chorus settings as plain fields beside the effect that uses them; a changed field reaches
 * the effect at the next SyncedEffect call.
 */
#pragma once
#include "engine/audio/AudioFilter.h"
#include "engine/audio/dsp/ChorusEffect.h"

class AudioChorusFilter : public AudioFilter {
  CO_OBJECT(AudioChorusFilter, AudioFilter)
 public:
  float dryMix = 0.5f;
  float wetMix1 = 0.5f;
  float wetMix2 = 0.5f;
  float wetMix3 = 0.5f;
  float delay = 40.0f;  // ms
  float rate = 0.8f;    // Hz
  float depth = 0.03f;  // 0..1

  void Fields(FieldVisitor& v) override;

 protected:
  AudioEffect* SyncedEffect() override;

 private:
  ChorusEffect _stage;
};
