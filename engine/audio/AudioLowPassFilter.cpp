/*
 * Exposes cutoff and resonance to the field visitor and copies them into one persistent low-pass
 * stage at each chain sync.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(AudioLowPassFilter, AudioFilter) {}

void AudioLowPassFilter::Fields(FieldVisitor& v) {
  AudioFilter::Fields(v);
  v.Field("cutoffFrequency", cutoffFrequency);
  v.Field("lowpassResonanceQ", lowpassResonanceQ);
}

AudioEffect* AudioLowPassFilter::SyncedEffect() {
  _stage.SetCutoff(cutoffFrequency);
  _stage.SetResonance(lowpassResonanceQ);
  return &_stage;
}
