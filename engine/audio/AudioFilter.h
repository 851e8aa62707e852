#pragma once
#include "engine/audio/dsp/AudioEffect.h"
#include "engine/scene/Behaviour.h"

// Base of the filter components. An enabled filter on the same object as an audio source is
// part of that source's chain, in component order.
class AudioFilter : public Behaviour {
  CO_OBJECT(AudioFilter, Behaviour)
 public:
  ~AudioFilter() override;
  // The stage with the component's current fields handed to it (none for the base).
  AudioEffect* Effect();

 protected:
  virtual AudioEffect* SyncedEffect() { return nullptr; }
  void OnDestroy() override;

 private:
  AudioEffect* _handedOut = nullptr;
};
