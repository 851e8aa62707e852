#include "combat/DelayedTalking.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(DelayedTalking, Behaviour) {}

void DelayedTalking::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_delay", _delay);
  v.Field("playState", playState);
  v.Field("_voiceLine", _voiceLine);
  v.Field("_waitForEnabledAI", _waitForEnabledAI);
  v.Field("_destroyAfterwards", _destroyAfterwards);
  v.Field("_becomeAgressive", _becomeAgressive);
  v.Field("_autoTalk", _autoTalk);
}

void DelayedTalking::Setup(float delay, EffectSoundBank* sound, CharacterMovementState* movementState) {
  _delay = delay;
  _waitForEnabledAI = false;
  playState = Ref<CharacterMovementState>(movementState);
  _voiceLine = Ref<EffectSoundBank>(sound);
  _destroyAfterwards = true;
  _becomeAgressive = false;
  _autoTalk = true;
}

void DelayedTalking::Update() {
  if (_talked) return;
  _delay -= Time::deltaTime();
  if (_delay > 0.0f) return;
  Talk();
  if (_destroyAfterwards) Object::Destroy(this);
}

void DelayedTalking::Talk() {
  _talked = true;
  CharacterMovement* m = GetComponent<CharacterMovement>();
  if (_voiceLine) {
    if (Rigidbody* torso = m ? m->Torso() : nullptr)
      EffectSoundBankExtenstions::Play(_voiceLine.get(), torso->worldCenterOfMass());
    else EffectSoundBankExtenstions::Play(_voiceLine.get(), transform()->position());
  }
  if (m && playState) m->PlayMovementState(playState.get(), true);
}
