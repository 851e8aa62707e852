/*
 * Lists the chorus settings for field visitors and copies them into the effect on each
 * SyncedEffect call.
 */
#include "engine/audio/AudioChorusFilter.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(AudioChorusFilter, AudioFilter) {}

void AudioChorusFilter::Fields(FieldVisitor& v) {
  AudioFilter::Fields(v);
  v.Field("dryMix", dryMix);
  v.Field("wetMix1", wetMix1);
  v.Field("wetMix2", wetMix2);
  v.Field("wetMix3", wetMix3);
  v.Field("delay", delay);
  v.Field("rate", rate);
  v.Field("depth", depth);
}

// The result points to a member, so it is valid only while this filter lives and must not be
// deleted.
AudioEffect* AudioChorusFilter::SyncedEffect() {
  _stage.SetDryMix(dryMix);
  _stage.SetWetMix1(wetMix1);
  _stage.SetWetMix2(wetMix2);
  _stage.SetWetMix3(wetMix3);
  _stage.SetDelay(delay);
  _stage.SetRate(rate);
  _stage.SetDepth(depth);
  return &_stage;
}
