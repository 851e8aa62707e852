#pragma once
#include "engine/audio/AudioEffect.h"
#include "engine/scene/Behaviour.h"

// Base of the filter components. An enabled filter on the same object as an audio source is
// part of that source's chain, in component order.
class AudioFilter : public Behaviour {
  CO_OBJECT(AudioFilter, Behaviour)
 public:
  // Hands the component's current fields to its stage and returns the stage (none for the base).
  virtual AudioEffect* SyncedEffect() { return nullptr; }
};
