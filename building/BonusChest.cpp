/*
 * Decides on start whether this object is a chest, from a running total shared by all instances,
 * and hides the trigger object if not. Use or the test flag leads to OpenChest, which turns the
 * joint and lights the lamp, and Update then fades the light in.
 */
#include "building/BonusChest.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(BonusChest, Behaviour) {}
// A negative total means not yet seeded; NextIsChest draws the seed on its first call.
CO_RESET_STATICS(BonusChest) { _pseudoRandomCount = -1.0f; }

void BonusChest::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_chanceOfExisting", _chanceOfExisting);
  v.Field("_testTrigger", _testTrigger);
  v.Field("_joint", _joint);
  v.Field("_targetRotation", _targetRotation);
  v.Field("_light", _light);
  v.Field("_mainRigidbody", _mainRigidbody);
  v.Field("_triggerObject", _triggerObject);
}

// Spreads chests evenly instead of rolling each time. Seeded at 0.5 with chance 0.3, the total
// goes 0.8 (no), then 1.1 (yes), leaving 0.1 for the next caller.
bool BonusChest::NextIsChest(float chance) {
  if (_pseudoRandomCount < 0.0f) _pseudoRandomCount = Random::value();
  _pseudoRandomCount += chance;
  if (_pseudoRandomCount < 1.0f) return false;
  _pseudoRandomCount -= 1.0f;
  return true;
}

void BonusChest::Start() {
  _isChest = NextIsChest(_chanceOfExisting);
  if (_isChest) {
    if (Rigidbody* body = _mainRigidbody.get())
      body->SetConstraints(body->constraints() | RigidbodyConstraints::FreezePositionZ |
                           RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  } else if (_triggerObject) {
    _triggerObject->SetActive(false);
  }
  if (Light* light = _light.get()) {
    // The authored brightness is kept as the fade's target, since OpenChest zeroes the light.
    _lightIntensity = light->intensity;
    light->gameObject()->SetActive(false);
  }
}

void BonusChest::Update() {
  if (_testTrigger) {
    _testTrigger = false;
    OpenChest();
  }
  if (!_hasOpened) return;
  // At 4 per second the fade takes a quarter of a second, then holds at 1.
  _counter = std::clamp(_counter + Time::deltaTime() * 4.0f, 0.0f, 1.0f);
  if (Light* light = _light.get()) light->intensity = _counter * _lightIntensity;
}

void BonusChest::Use(CharacterMovement*) { OpenChest(); }

void BonusChest::OpenChest() {
  _hasOpened = true;
  if (Light* light = _light.get()) {
    light->intensity = 0.0f;
    light->gameObject()->SetActive(true);
  }
  if (ConfigurableJoint* joint = _joint.get()) joint->targetRotation = _targetRotation;
  if (_triggerObject) _triggerObject->SetActive(false);
}
