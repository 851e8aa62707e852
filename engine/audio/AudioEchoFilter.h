/*
 * Keeps echo settings as plain fields; a change reaches the private effect at the next
 * SyncedEffect call.
 */
#pragma once
#include "engine/audio/AudioFilter.h"
#include "engine/audio/dsp/EchoEffect.h"

class AudioEchoFilter : public AudioFilter {
  CO_OBJECT(AudioEchoFilter, AudioFilter)
 public:
  float delay = 500.0f;  // ms
  float decayRatio = 0.5f;
  float wetMix = 1.0f;
  float dryMix = 1.0f;

  void Fields(FieldVisitor& v) override;

 protected:
  AudioEffect* SyncedEffect() override;

 private:
  EchoEffect _stage;
};
