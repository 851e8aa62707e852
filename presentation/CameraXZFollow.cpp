/*
 * Start records the resting position, and each Update chooses between it and the shifted one
 * before moving toward the choice at constant speed.
 */
#include "presentation/CameraXZFollow.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(CameraXZFollow, Behaviour) {}

namespace {
constexpr float kSpeed = 8.0f;
}

void CameraXZFollow::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_trackingTransform", _trackingTransform);
  v.Field("_triggerMaxX", _triggerMaxX);
  v.Field("_shiftX", _shiftX);
}

void CameraXZFollow::Start() {
  _originPosition = transform()->position();
  _targetPosition = _originPosition;
}

void CameraXZFollow::Update() {
  const Transform* tracked = _trackingTransform.get();
  // Both choices derive from the fixed origin, so repeated crossings never add up. With no tracked
  // object, the camera heads back to the origin.
  _targetPosition =
      tracked && tracked->position().x > _triggerMaxX ? _originPosition + Vector3(_shiftX, 0, 0) : _originPosition;
  transform()->SetPosition(Vector3::MoveTowards(transform()->position(), _targetPosition, kSpeed * Time::deltaTime()));
}
