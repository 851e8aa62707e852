/*
 * Emits one fire spark at a time above its object, at random intervals set by a running counter.
 */
#include "combat/BurningObject.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"

CO_REGISTER(BurningObject, Behaviour) {}

void BurningObject::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_rate", _rate);
  v.Field("_yOffset", _yOffset);
}

// Emitters that switch on together spark out of step.
void BurningObject::Start() { _counter = Random::value() * _rate; }

void BurningObject::Update() {
  _counter += Time::deltaTime();
  if (_counter <= _rate) return;
  // At a rate of 0.33 this takes off about 0.25 to 0.75, so the next spark follows after roughly
  // that many seconds.
  _counter -= Random::value() * 0.5f + 0.75f * _rate;
  if (auto* effects = EffectsController::Instance())
    effects->MakeFireSparkParticles(1, transform()->position() + Vector3(0, _yOffset, 0), Vector3(1, 1, 0), 1.0f);
}
