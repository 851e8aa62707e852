/*
 * Builds a Bullet sphere from a local centre and radius and answers closest-point queries, sizing
 * both by ScaledRadius. A setter stores its value first and then calls ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include <algorithm>
#include <cmath>

CO_REGISTER(SphereCollider, Collider) {}

void SphereCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}

// Signs are dropped, so a mirrored object keeps its size: radius 0.5 under scale (1, -3, 2) gives
// 1.5.
float SphereCollider::ScaledRadius(Vector3 scale) const {
  return std::abs(_radius) * std::max(std::abs(scale.x), std::max(std::abs(scale.y), std::abs(scale.z)));
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
  return std::make_unique<btSphereShape>(std::max(1e-4f, ScaledRadius(scale)));
}

Vector3 SphereCollider::ClosestPointLocal(Vector3 local, Vector3 scale) const {
  const Vector3 c = Vector3::Scale(scale, _center);
  const float r = ScaledRadius(scale);
  const Vector3 d = local - c;
  const float len = d.magnitude();
  // A point at the centre returns here too, as r is never negative, so the division below never
  // meets a zero length.
  if (len <= r) return local;
  return c + d * (r / len);
}

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("center", _center);
  v.Field("radius", _radius, NumberRange::AtLeast(0));
}
