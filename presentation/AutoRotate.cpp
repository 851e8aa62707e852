/*
 * Multiplies a small turn, scaled by the frame's duration, onto the local rotation at each update.
 */
#include "presentation/AutoRotate.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(AutoRotate, Behaviour) {}

void AutoRotate::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_rotationSpeed", _rotationSpeed);
  v.Field("_axis", _axis);
  v.Field("_clockWise", _clockWise);
}

void AutoRotate::Update() {
  const float angle = Time::deltaTime() * _rotationSpeed * (_clockWise ? 1.0f : -1.0f);
  // Values other than X and Y, None and All included, end up on forward.
  const Vector3 axis = _axis == RotationAxis::X   ? Vector3::right
                       : _axis == RotationAxis::Y ? Vector3::up
                                                  : Vector3::forward;
  // The turn stands on the right of the product, so it acts about the object's own axis; on the
  // left it would use the parent's.
  transform()->SetLocalRotation(transform()->localRotation() * Quaternion::AngleAxis(angle, axis));
}
