#include "engine/audio/AudioHighPassFilter.h"

CO_REGISTER(AudioHighPassFilter, AudioFilter) {}

AudioEffect* AudioHighPassFilter::SyncedEffect() {
  _stage.SetCutoff(cutoffFrequency);
  _stage.SetResonance(highpassResonanceQ);
  return &_stage;
}
