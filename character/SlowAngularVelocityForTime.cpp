/*
 * Scales the whole spin vector by the given factor, which leaves its axis unchanged.
 */
#include "character/SlowAngularVelocityForTime.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"

CO_REGISTER(SlowAngularVelocityForTime, TimedSlow) {}

void SlowAngularVelocityForTime::Damp(Rigidbody* body, float factor) {
  body->SetAngularVelocity(body->angularVelocity() * factor);
}
