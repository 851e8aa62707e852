/*
 * Lists the distortion level for field visitors and copies it into the effect on each SyncedEffect
 * call.
 */
#include "engine/audio/AudioDistortionFilter.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(AudioDistortionFilter, AudioFilter) {}

void AudioDistortionFilter::Fields(FieldVisitor& v) {
  AudioFilter::Fields(v);
  v.Field("distortionLevel", distortionLevel);
}

AudioEffect* AudioDistortionFilter::SyncedEffect() {
  _stage.SetLevel(distortionLevel);
  return &_stage;
}
