/*
 * Moves a counter between 0 (authored anchor) and 1 (alternate anchor) and places the joint's
 * connected anchor by it. Changing direction midway carries on from the present position, without
 * a jump.
 */
#include "character/ShiftJointPivot.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/time/Time.h"

CO_REGISTER(ShiftJointPivot, Behaviour) {}

void ShiftJointPivot::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_targetConnectedAnchor", _targetConnectedAnchor);
  v.Field("_shiftSpeed", _shiftSpeed);
}

void ShiftJointPivot::Start() {
  _joint = GetComponent<ConfigurableJoint>();
  if (ConfigurableJoint* j = _joint.get()) _startingConnectedAnchor = j->connectedAnchor();
}

void ShiftJointPivot::Update() {
  ConfigurableJoint* j = _joint.get();
  if (!j) return;
  const float step = _shiftSpeed * Time::deltaTime();
  if (_shifted && _shiftCounter < 1) _shiftCounter += step;
  else if (!_shifted && _shiftCounter > 0) _shiftCounter -= step;
  else return;
  // A step may overshoot: 0.99 plus 0.02 becomes 1, which also ends the updates at that end.
  _shiftCounter = Mathf::Clamp01(_shiftCounter);
  j->SetConnectedAnchor(Vector3::Lerp(_startingConnectedAnchor, _targetConnectedAnchor, _shiftCounter));
}
