/*
 * Counts a delay down in Update, starts the closing wipe once, and from the next frame on lowers
 * the volume and pitch of the listed sources. The flag _hasSkipped separates the two phases and is
 * never cleared.
 */
#include "flow/SkipSceneAfterTime.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/SceneFadeOutWipe.h"

CO_REGISTER(SkipSceneAfterTime, Behaviour) {}

void SkipSceneAfterTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("delay", delay);
  v.Field("_audioSources", _audioSources);
}

void SkipSceneAfterTime::Update() {
  if (!_hasSkipped) {
    if (Time::timeSinceLevelLoad() <= 0.1f) return;
    // The field itself is the countdown, so it no longer holds the configured delay once the scene
    // runs.
    delay -= Time::deltaTime();
    if (delay > 0.0f) return;
    _hasSkipped = true;
    // Stays null if any link to the hero's torso is missing; the wipe then starts without a target
    // to follow.
    Transform* body = nullptr;
    if (const auto* units = UnitManager::Instance())
      if (Unit* hero = units->GetHero())
        if (CharacterMovement* m = hero->Movement(); m && m->Torso()) body = m->Torso()->transform();
    if (auto* wipe = SceneFadeOutWipe::Instance()) wipe->FadeOut(body);
    return;
  }
  const float dt = Time::deltaTime();
  for (const Ref<AudioSource>& ref : _audioSources) {
    AudioSource* source = ref.get();
    if (!source) continue;
    // From full volume, silence takes about 6.7 seconds; the pitch falls from 1 to 0.33 in about
    // 1.3.
    source->SetVolume(Mathf::MoveTowards(source->volume(), 0.0f, 0.15f * dt));
    source->SetPitch(Mathf::MoveTowards(source->pitch(), 0.33f, 0.5f * dt));
  }
}
