/*
 * Start takes a copy of the joint's Y drive and drops its spring to 1; Update raises the spring in
 * that copy and writes the whole drive back each frame, replacing changes made to yDrive in
 * between.
 */
#include "character/IncreaseJointDrive.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObjectQueries.h"

#include "engine/math/Mathf.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/time/Time.h"

CO_REGISTER(IncreaseJointDrive, Behaviour) {}

namespace {
// A long frame must not make the spring jump.
constexpr float kLongestStep = 0.0334f;
}  // namespace

void IncreaseJointDrive::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_targetForce", _targetForce);
  v.Field("_increaseSpeed", _increaseSpeed);
}

void IncreaseJointDrive::Start() {
  _joint = GetComponent<ConfigurableJoint>();
  ConfigurableJoint* j = _joint.get();
  if (!j) return;
  _drive = j->yDrive;
  _drive.positionSpring = 1;
  j->yDrive = _drive;
}

void IncreaseJointDrive::Update() {
  ConfigurableJoint* j = _joint.get();
  if (!j) return;
  // With the default speed a frame adds at most 0.0334 * 50 = 1.67.
  const float step = std::min(std::max(Time::deltaTime(), 0.0f), kLongestStep) * _increaseSpeed;
  _drive.positionSpring = Mathf::MoveTowards(_drive.positionSpring, _targetForce, step);
  j->yDrive = _drive;
}
