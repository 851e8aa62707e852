/*
 * Turns a body about one of its own axes with a small angular impulse per physics step, for as
 * long as TimedCountdown reports that the spin is running. While the part leans far enough to one
 * side, the torque can grow from step to step. In the last step it may also stiffen the joint
 * before requesting its own removal. AddTorque adds a new component on every call with a target,
 * so several spins can act on one body together.
 */
#include "character/AddTorqueForTime.h"

#include "character/TimedCountdown.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(AddTorqueForTime, Behaviour) {}

namespace {
// A spun part may turn far faster than a plain body.
constexpr float kSpinMaxAngularVelocity = 190.0f;
// How far the up axis must lean before the extra torque grows.
constexpr float kLean = 0.4f;
}  // namespace

void AddTorqueForTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("axis", axis);
  v.Field("delay", delay);
  v.Field("torque", torque);
  v.Field("time", time);
  v.Field("strengthenJointOnDeath", strengthenJointOnDeath);
  v.Field("jointStrengthOnDeath", jointStrengthOnDeath);
  v.Field("extraAdaptiveTorqueLeaningLeft", extraAdaptiveTorqueLeaningLeft);
  v.Field("extraAdaptiveTorqueLeaningRight", extraAdaptiveTorqueLeaningRight);
}

AddTorqueForTime* AddTorqueForTime::AddTorque(GameObject* target, int axis, float torque, float time, float delay) {
  if (!target) return nullptr;
  auto* spin = target->AddComponent<AddTorqueForTime>();
  spin->axis = axis;
  spin->torque = torque;
  spin->time = time;
  spin->delay = delay;
  return spin;
}

void AddTorqueForTime::Awake() {
  _body = GetComponent<Rigidbody>();
  // The body's usual limit would cap the spin. The raised limit belongs to the body and stays
  // after this component is gone.
  if (Rigidbody* rb = _body.get()) rb->SetMaxAngularVelocity(kSpinMaxAngularVelocity);
}

void AddTorqueForTime::StrengthenJoint() {
  ConfigurableJoint* j = GetComponent<ConfigurableJoint>();
  if (!j) return;
  // Works on a copy of the YZ drive, so its other settings are kept. The same drive then goes to X
  // as well, replacing all of that drive's settings and not just its spring.
  JointDrive d = j->angularYZDrive;
  d.positionSpring = jointStrengthOnDeath;
  j->angularYZDrive = d;
  j->angularXDrive = d;
}

void AddTorqueForTime::FixedUpdate() {
  if (IsDestroyRequested()) return;
  const float dt = Time::fixedDeltaTime();
  const TimedCountdown::Phase phase = TimedCountdown::Step(delay, time, dt);
  if (phase == TimedCountdown::Phase::Waiting) return;
  if (phase == TimedCountdown::Phase::Last) {
    if (strengthenJointOnDeath) StrengthenJoint();
    // The last step still spins.
    Destroy(this);
  }
  // Read before the torque grows below, so an increase takes effect from the next step.
  const float t = torque;
  const Transform* own = transform();
  // The x of the up axis is 0 when upright and passes 0.4 at a lean of about 24 degrees.
  const float leanX = own->up().x;
  // The extra adds up over the steps: torque 20 with an extra of 2 applies 20, 22, 24 while the
  // lean lasts, and keeps the reached value once the part is upright again.
  if (extraAdaptiveTorqueLeaningLeft != 0 && leanX < -kLean) torque += extraAdaptiveTorqueLeaningLeft;
  if (extraAdaptiveTorqueLeaningRight != 0 && leanX > kLean) torque += extraAdaptiveTorqueLeaningRight;
  const Vector3 a = axis == kAxisX ? own->right() : axis == kAxisZ ? own->forward() : own->up();
  // A torque of 20 in a 0.02 s step gives an impulse of 0.4, so the total follows the time and not
  // the number of steps.
  if (Rigidbody* rb = _body.get()) rb->AddTorque(a * (t * dt), ForceMode::Impulse);
}
