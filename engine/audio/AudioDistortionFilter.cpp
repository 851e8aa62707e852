#include "engine/audio/AudioDistortionFilter.h"

CO_REGISTER(AudioDistortionFilter, AudioFilter) {}

AudioEffect* AudioDistortionFilter::SyncedEffect() {
  _stage.SetLevel(distortionLevel);
  return &_stage;
}
