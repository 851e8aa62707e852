/*
 * Pins an object by zeroing its velocity and rewriting its pose in each physics step until the
 * time is spent. Start captures the pose, replacing any loaded through Fields.
 */
#include "character/HoldInPosition.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(HoldInPosition, Behaviour) {}

void HoldInPosition::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_rigidbody", _rigidbody);
  v.Field("_holdTime", _holdTime);
  v.Field("_startPosition", _startPosition);
  v.Field("_startRotation", _startRotation);
}

void HoldInPosition::Start() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
  _startPosition = transform()->position();
  _startRotation = transform()->rotation();
}

void HoldInPosition::FixedUpdate() {
  // Testing before subtracting means the step that uses up the time still pins the object once.
  if (_holdTime <= 0) return;
  _holdTime -= Time::deltaTime();
  if (Rigidbody* body = _rigidbody.get()) body->SetVelocity(Vector3::zero);
  transform()->SetPositionAndRotation(_startPosition, _startRotation);
}
