/*
 * Scales a cone with a sine wave and gives its own body an upward impulse at intervals, both
 * driven from Update by the same speed setting.
 */
#include "combat/Speaker.h"

#include <cmath>

#include "core/extensions/TransformExtensions.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(Speaker, Behaviour) {}

void Speaker::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_speaker", _speaker);
  v.Field("_amplitude", _amplitude);
  v.Field("_speed", _speed);
  v.Field("_bounceForce", _bounceForce);
}

void Speaker::Awake() { _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>()); }

void Speaker::Update() {
  const float now = Time::time();
  if (Transform* cone = _speaker.get()) TransformExtensions::SetScale(cone, 1.0f + std::sin(now * _speed) * _amplitude);
  if (now <= _nextBounce) return;
  if (Rigidbody* body = _rigidbody.get()) body->AddForce(Vector3(0, _bounceForce, 0), ForceMode::Impulse);
  // At the default speed of 8 the next hop is due 0.125 s later, counted from this frame rather
  // than from the missed due time.
  _nextBounce = now + 1.0f / _speed;
}
