/*
 * Rebuilds an object's world position in LateUpdate from a stored offset under its parent, then
 * overrides chosen parts with values captured in Awake. The between-floors mode sets its own
 * height and rotation and returns early, so _holdY and _holdRotation have no effect there, while
 * _holdZ still does.
 */
#include "character/HoldInZPositionAndRotation.h"

#include "building/Floors.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

CO_REGISTER(HoldInZPositionAndRotation, Behaviour) {}

void HoldInZPositionAndRotation::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_startPosition", _startPosition);
  v.Field("_startRotation", _startRotation);
  v.Field("_localPosition", _localPosition);
  v.Field("_holdPositionBetweenFloors", _holdPositionBetweenFloors);
  v.Field("_belowFloorYHeight", _belowFloorYHeight);
  v.Field("_assignLocalPositionAtStart", _assignLocalPositionAtStart);
  v.Field("_holdZ", _holdZ);
  v.Field("_holdY", _holdY);
  v.Field("_holdRotation", _holdRotation);
}

void HoldInZPositionAndRotation::Awake() {
  _startPosition = transform()->position();
  _startRotation = transform()->rotation();
  // With the flag set, the offset supplied through Fields stays in use; otherwise the current one
  // is taken.
  if (!_assignLocalPositionAtStart) _localPosition = transform()->localPosition();
}

void HoldInZPositionAndRotation::LateUpdate() {
  Transform* t = transform();
  const Transform* parent = t->parent();
  Vector3 p = parent ? parent->TransformPoint(_localPosition) : _localPosition;
  if (_holdZ) p.z = _startPosition.z;
  if (_holdPositionBetweenFloors) {
    const float parentY = parent ? parent->position().y : p.y;
    // A storey whose base height is 3 puts the object at 2.4 with the default offset of -0.6.
    p.y = _belowFloorYHeight + Floors::BaseHeight(Floors::OfHeight(parentY));
    t->SetPositionAndRotation(p, Quaternion::identity);
    return;
  }
  if (_holdY) p.y = _startPosition.y;
  t->SetPosition(p);
  if (_holdRotation) t->SetRotation(_startRotation);
}
