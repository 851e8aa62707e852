#include "engine/audio/AudioFilter.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

CO_REGISTER(AudioFilter, Behaviour) {}

// Voices must not keep a stage that dies with its component, even between two audio frames.
AudioFilter::~AudioFilter() {
  if (_handedOut) AudioSource::ForgetEffect(_handedOut);
}

// The stage is still whole here, so a source that is playing can fade a copy of it out.
void AudioFilter::OnDestroy() {
  if (_handedOut) AudioSystem::ReleaseEffect(_handedOut);
}

AudioEffect* AudioFilter::Effect() {
  _handedOut = SyncedEffect();
  return _handedOut;
}
