/*
 * Gives a body a share of force in each physics step while TimedCountdown reports that the push is
 * running, and requests its own removal in the last one. The two AddForce overloads attach it: the
 * one with an offset adds a component each time, the other adds one just when the target has none.
 * Both return null for a null target.
 */
#include "character/AddForceForTime.h"

#include "character/TimedCountdown.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(AddForceForTime, Behaviour) {}

void AddForceForTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("force", force);
  v.Field("time", time);
  v.Field("delay", delay);
  v.Field("localOffset", _localOffset);
  v.Field("useLocalOffset", _useLocalOffset);
  v.Field("useVelocityChange", _useVelocityChange);
  v.Field("useLocalDirection", _useLocalDirection);
}

AddForceForTime* AddForceForTime::AddForce(GameObject* target, Vector3 force, Vector3 offset, float time,
                                           bool useVelocityChange) {
  if (!target) return nullptr;
  auto* push = target->AddComponent<AddForceForTime>();
  // Set after AddComponent, which is early enough because Awake reads none of these values.
  push->force = force;
  push->time = time;
  push->SetLocalOffset(offset);
  push->_useVelocityChange = useVelocityChange;
  return push;
}

AddForceForTime* AddForceForTime::AddForce(GameObject* target, Vector3 force, float time, bool useVelocityChange) {
  if (!target) return nullptr;
  // The lookup does not tell the two kinds apart: a push with an offset also counts as existing,
  // and it is returned with its own force and time unchanged.
  if (auto* existing = target->GetComponent<AddForceForTime>()) return existing;
  auto* push = target->AddComponent<AddForceForTime>();
  push->force = force;
  push->time = time;
  push->_useVelocityChange = useVelocityChange;
  return push;
}

// Found at creation, so a push added inside a physics step acts in the next one.
void AddForceForTime::Awake() { _body = GetComponent<Rigidbody>(); }

void AddForceForTime::FixedUpdate() {
  // A push that is already marked for removal must not act again if another step comes first.
  if (IsDestroyRequested()) return;
  const float dt = Time::fixedDeltaTime();
  const TimedCountdown::Phase phase = TimedCountdown::Step(delay, time, dt);
  if (phase == TimedCountdown::Phase::Waiting) return;
  // The last step still pushes.
  if (phase == TimedCountdown::Phase::Last) Destroy(this);
  Rigidbody* rb = _body.get();
  if (!rb) return;
  // Converted anew in each step, so a local push turns with the body.
  const Vector3 d = _useLocalDirection ? transform()->TransformDirection(force) : force;
  const ForceMode mode = _useVelocityChange ? ForceMode::VelocityChange : ForceMode::Impulse;
  // Scaling by the step keeps the total independent of the step length: a force of 100 over 0.3 s
  // adds up to about 30. VelocityChange applies that amount without regard to mass.
  if (_useLocalOffset) rb->AddForceAtPosition(d * dt, rb->transform()->TransformPoint(_localOffset), mode);
  else rb->AddForce(d * dt, mode);
}
