/*
 * Builds Bullet capsules along a chosen axis and finds the closest point on them. ScaledDimensions
 * feeds both, so the shape and the query agree on size.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"

CO_REGISTER(CapsuleCollider, Collider) {}

void CapsuleCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
  _height = h;
  ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
  // A bad axis is refused and the old one kept, since _direction indexes a vector later.
  if (axis < 0 || axis > 2) {
    Debug::LogError("physics: capsule direction must be 0, 1 or 2", this);
    return;
  }
  _direction = axis;
  ShapeChanged();
}

void CapsuleCollider::ScaledDimensions(Vector3 scale, float& radius, float& halfSegment) const {
  const float sx = std::abs(scale.x), sy = std::abs(scale.y), sz = std::abs(scale.z);
  const float along = _direction == 0 ? sx : _direction == 1 ? sy : sz;
  // The larger cross scale sets the radius, keeping the caps round. With radius 0.5, height 2,
  // axis y and scale (1,3,2), radius is 1 and halfSegment is 3 - 1 = 2.
  const float across = _direction == 0 ? std::max(sy, sz) : _direction == 1 ? std::max(sx, sz) : std::max(sx, sy);
  radius = std::max(1e-4f, std::abs(_radius) * across);
  halfSegment = std::max(0.0f, std::abs(_height) * along * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
  float r, hs;
  ScaledDimensions(scale, r, hs);
  // Bullet's height excludes the caps, hence twice the half segment.
  if (_direction == 0) return std::make_unique<btCapsuleShapeX>(r, hs * 2);
  if (_direction == 2) return std::make_unique<btCapsuleShapeZ>(r, hs * 2);
  return std::make_unique<btCapsuleShape>(r, hs * 2);
}

Vector3 CapsuleCollider::ClosestPointLocal(Vector3 local, Vector3 scale) const {
  float r, hs;
  ScaledDimensions(scale, r, hs);
  const Vector3 c = Vector3::Scale(scale, _center);
  Vector3 axis;
  axis[_direction] = 1.0f;
  // Nearest point on the segment between cap centres.
  const float t = std::clamp(Vector3::Dot(local - c, axis), -hs, hs);
  const Vector3 s = c + axis * t;
  const Vector3 d = local - s;
  const float len = d.magnitude();
  // Inside points return as they are, so len is above zero in the division.
  if (len <= r) return local;
  return s + d * (r / len);
}

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("center", _center);
  v.Field("radius", _radius, NumberRange::AtLeast(0));
  v.Field("height", _height, NumberRange::AtLeast(0));
  v.Field("direction", _direction);
  // Runs after the visitor, so the stored axis stays a valid index.
  _direction = std::clamp(_direction, 0, 2);
}
