/*
 * Gives a body outside a range of x a sideways impulse each frame, and disables itself once a
 * break limit is passed or the health found in Awake is spent. Nothing here enables it again.
 */
#include "character/HoldInXRange.h"

#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(HoldInXRange, Behaviour) {}

void HoldInXRange::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_minX", _minX);
  v.Field("_maxX", _maxX);
  v.Field("_force", _force);
  v.Field("_breakMinX", _breakMinX);
  v.Field("_breakMaxX", _breakMaxX);
  v.Field("_rigidbody", _rigidbody);
}

void HoldInXRange::Awake() { _health = GetComponentInParent<Health>(true); }

void HoldInXRange::Start() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

void HoldInXRange::Update() {
  if (_health && _health->CurrentHealth() <= 0) SetEnabled(false);
  Rigidbody* body = _rigidbody.get();
  if (!body) return;
  const float x = transform()->position().x;
  // Scaling by frame time keeps the push per second steady: 70 over a 0.02 s frame gives 1.4.
  const float push = _force * Time::deltaTime();
  if (x < _minX) {
    // With the default limits, x = -8 is pushed while its velocity is below 2, but x = -11 is let
    // go.
    if (x < _breakMinX) SetEnabled(false);
    else if (body->velocity().x < 2) body->AddForce(Vector3(push, 0, 0), ForceMode::Impulse);
  }
  if (x > _maxX) {
    if (x > _breakMaxX) SetEnabled(false);
    else if (body->velocity().x > -2) body->AddForce(Vector3(-push, 0, 0), ForceMode::Impulse);
  }
}
