/*
 * Turns a body toward a world direction by passing BodyForces::Couple a strength scaled to the
 * physics step. Without a rigidbody both hooks do nothing.
 */
#include "character/HoldUpright.h"

#include "character/BodyForces.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/time/Time.h"

CO_REGISTER(HoldUpright, Behaviour) {}

void HoldUpright::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("upwardDirection", upwardDirection);
  v.Field("force5", force5, NumberRange::AtLeast(0));
  v.Field("offset", offset);
}

void HoldUpright::Start() {
  _rigidbody = GetComponent<Rigidbody>();
  if (Rigidbody* rb = _rigidbody.get()) rb->SetMaxAngularVelocity(BodyForces::kTurningMaxAngularVelocity);
}

void HoldUpright::FixedUpdate() {
  Rigidbody* rb = _rigidbody.get();
  if (!rb) return;
  // At 50 per second and a 0.02 s step the strength passed is 1.
  BodyForces::Couple(rb, transform(), upwardDirection, Time::fixedDeltaTime() * force5, offset);
}
