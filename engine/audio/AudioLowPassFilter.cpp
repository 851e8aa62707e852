#include "engine/audio/AudioLowPassFilter.h"

CO_REGISTER(AudioLowPassFilter, AudioFilter) {}

AudioEffect* AudioLowPassFilter::SyncedEffect() {
  _stage.SetCutoff(cutoffFrequency);
  _stage.SetResonance(lowpassResonanceQ);
  return &_stage;
}
