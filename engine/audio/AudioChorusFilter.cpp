#include "engine/audio/AudioChorusFilter.h"

CO_REGISTER(AudioChorusFilter, AudioFilter) {}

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
