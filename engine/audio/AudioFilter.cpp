#include "engine/audio/AudioFilter.h"

#include "engine/audio/AudioSource.h"

CO_REGISTER(AudioFilter, Behaviour) {}

// Voices must not keep a stage that dies with its component, even between two audio frames.
AudioFilter::~AudioFilter() {
  if (_handedOut) AudioSource::ForgetEffect(_handedOut);
}

AudioEffect* AudioFilter::Effect() {
  _handedOut = SyncedEffect();
  return _handedOut;
}
