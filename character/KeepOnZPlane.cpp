/*
 * Start looks for a body only if the fields gave none; each physics step then pushes its centre of
 * mass towards zPos in proportion to the distance.
 */
#include "character/KeepOnZPlane.h"

#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/time/Time.h"

CO_REGISTER(KeepOnZPlane, Behaviour) {}

void KeepOnZPlane::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("zPos", zPos);
  v.Field("_rigidbody", _rigidbody);
  v.Field("force", force, NumberRange::AtLeast(0));
}

void KeepOnZPlane::Start() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

void KeepOnZPlane::FixedUpdate() {
  Rigidbody* body = _rigidbody.get();
  if (!body) return;
  const float dt = Time::deltaTime();
  const float dz = zPos - body->worldCenterOfMass().z;
  if (std::fabs(dz) > 0.33f) {
    Vector3 v = body->velocity();
    // With a 0.02 s step this keeps 1 - 0.24 = 76% of the depth speed.
    v.z *= 1.0f - 12.0f * dt;
    body->SetVelocity(v);
  }
  body->AddForce(Vector3(0, 0, dz * dt * force), ForceMode::Impulse);
}
