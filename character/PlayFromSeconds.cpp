#include "character/PlayFromSeconds.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObjectQueries.h"

CO_REGISTER(PlayFromSeconds, Behaviour) {}

void PlayFromSeconds::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_seconds", _seconds);
}

void PlayFromSeconds::Start() {
  AudioSource* source = GetComponent<AudioSource>();
  if (!source) return;
  // A source already playing from its start restarts at 0 on Play; the position is set after it.
  source->Play();
  source->SetTime(_seconds);
}
