/*
 * Keeps a static registry of listeners in construction order; Current() walks it, so the earliest
 * one that is alive, attached to an object and enabled wins.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

CO_REGISTER(AudioListener, Behaviour) {}

namespace {
std::vector<AudioListener*>& Listeners() {
  static std::vector<AudioListener*> l;
  return l;
}
}  // namespace

AudioListener::AudioListener() { Listeners().push_back(this); }
AudioListener::~AudioListener() { std::erase(Listeners(), this); }

AudioListener* AudioListener::Current() {
  for (AudioListener* l : Listeners())
    if (l->IsAlive() && l->gameObject() && l->isActiveAndEnabled()) return l;
  return nullptr;
}
