/*
 * Scales only the x velocity, so a fall or jump keeps its speed.
 */
#include "character/SlowXForTime.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"

CO_REGISTER(SlowXForTime, TimedSlow) {}

void SlowXForTime::Damp(Rigidbody* body, float factor) {
  Vector3 v = body->velocity();
  v.x *= factor;
  body->SetVelocity(v);
}
