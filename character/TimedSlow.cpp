/*
 * Counts a slow down in physics steps and hands the subclass's Damp a factor: a step of 0.02 with
 * a slowM of 20 gives 0.6.
 */
#include "character/TimedSlow.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/time/Time.h"

CO_REGISTER(TimedSlow, Behaviour) {}

void TimedSlow::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_time", _time);
  v.Field("_slowM", _slowM);
}

void TimedSlow::Awake() { _rigidbody = GetComponent<Rigidbody>(); }

void TimedSlow::FixedUpdate() {
  // A step can still arrive between the request and the removal.
  if (IsDestroyRequested()) return;
  const float dt = Time::fixedDeltaTime();
  _time -= dt;
  if (_time <= 0) {
    Destroy(this);
    return;
  }
  // Not clamped: a slowM above 1/dt reverses the motion.
  if (Rigidbody* rb = _rigidbody.get()) Damp(rb, 1 - dt * _slowM);
}
