/*
 * Runs a timed flame effect on a character: Awake gathers the emitters below it and switches them
 * off, StartBurning lights them and sets the timer, and Update counts it down and puts them out.
 */
#include "combat/CharacterOnFire.h"

#include "combat/BurningObject.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(CharacterOnFire, Behaviour) {}

void CharacterOnFire::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_catchFire", _catchFire);
}

void CharacterOnFire::Awake() {
  _burningObjects.clear();
  for (BurningObject* b : GetComponentsInChildren<BurningObject>(true)) _burningObjects.emplace_back(b);
  SetEmitters(false);
}

void CharacterOnFire::SetEmitters(bool on) {
  for (const Ref<BurningObject>& b : _burningObjects)
    if (b) b->gameObject()->SetActive(on);
}

void CharacterOnFire::StartBurning(float time) {
  EffectSoundBankExtenstions::Play(_catchFire.get(), transform()->position());
  _burnTime = time;
  SetEmitters(true);
}

void CharacterOnFire::Update() {
  // An idle timer ends here, so the emitters are switched off once, in the frame where the time
  // crosses zero, not in every frame.
  if (_burnTime <= 0.0f) return;
  _burnTime -= Time::deltaTime();
  if (_burnTime <= 0.0f) SetEmitters(false);
}
