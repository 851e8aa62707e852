/*
 * Hands its cutoff and resonance fields to one high-pass stage whenever the chain is synced,
 * keeping the stage's memory between syncs.
 */
#include "engine/audio/AudioHighPassFilter.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(AudioHighPassFilter, AudioFilter) {}

void AudioHighPassFilter::Fields(FieldVisitor& v) {
  AudioFilter::Fields(v);
  v.Field("cutoffFrequency", cutoffFrequency);
  v.Field("highpassResonanceQ", highpassResonanceQ);
}

AudioEffect* AudioHighPassFilter::SyncedEffect() {
  _stage.SetCutoff(cutoffFrequency);
  _stage.SetResonance(highpassResonanceQ);
  return &_stage;
}
