/*
 * Each physics step a vertical velocity below maxFallSpeed is raised to it. Down is negative, so
 * with the default of -10 a fall at -14 becomes -10, while -6 stays.
 */
#include "character/LimitFallSpeed.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"

CO_REGISTER(LimitFallSpeed, Behaviour) {}

void LimitFallSpeed::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_rigidbody", _rigidbody);
  v.Field("maxFallSpeed", maxFallSpeed);
}

void LimitFallSpeed::Start() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

void LimitFallSpeed::FixedUpdate() {
  Rigidbody* body = _rigidbody.get();
  if (!body) return;
  Vector3 v = body->velocity();
  if (v.y >= maxFallSpeed) return;
  v.y = maxFallSpeed;
  body->SetVelocity(v);
}
