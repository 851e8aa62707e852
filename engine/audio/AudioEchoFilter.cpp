/*
 * Lists the echo settings for field visitors and copies them into the member effect, whose address
 * SyncedEffect returns without giving up ownership.
 */
#include "engine/audio/AudioEchoFilter.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(AudioEchoFilter, AudioFilter) {}

void AudioEchoFilter::Fields(FieldVisitor& v) {
  AudioFilter::Fields(v);
  v.Field("delay", delay);
  v.Field("decayRatio", decayRatio);
  v.Field("wetMix", wetMix);
  v.Field("dryMix", dryMix);
}

AudioEffect* AudioEchoFilter::SyncedEffect() {
  _stage.SetDelay(delay);
  _stage.SetDecayRatio(decayRatio);
  _stage.SetWetMix(wetMix);
  _stage.SetDryMix(dryMix);
  return &_stage;
}
