#include "engine/audio/AudioEchoFilter.h"

CO_REGISTER(AudioEchoFilter, AudioFilter) {}

AudioEffect* AudioEchoFilter::SyncedEffect() {
  _stage.SetDelay(delay);
  _stage.SetDecayRatio(decayRatio);
  _stage.SetWetMix(wetMix);
  _stage.SetDryMix(dryMix);
  return &_stage;
}
