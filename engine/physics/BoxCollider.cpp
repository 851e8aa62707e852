/*
 * Turns a centre and size into a Bullet box and answers closest-point queries for it. Setters
 * store the value before calling ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletConvert.h"

CO_REGISTER(BoxCollider, Collider) {}

void BoxCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}
void BoxCollider::SetSize(Vector3 s) {
  _size = s;
  ShapeChanged();
}

namespace {
// Negative scales or sizes mirror a box, but half extents must not be negative.
Vector3 Abs(Vector3 v) { return Vector3(std::abs(v.x), std::abs(v.y), std::abs(v.z)); }
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
  Vector3 half = Abs(Vector3::Scale(_size, scale)) * 0.5f;
  // Keeps flat boxes from having zero thickness; a smallest half extent of 0.05 gives margin 0.01.
  half = Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin lies inside the box; keep it small against thin boxes.
  box->setMargin(std::min(0.04f, 0.2f * std::min(half.x, std::min(half.y, half.z))));
  return box;
}

Vector3 BoxCollider::ClosestPointLocal(Vector3 local, Vector3 scale) const {
  // Here the centre is scaled and added, so local already carries the scale; points inside come
  // back unchanged.
  const Vector3 c = Vector3::Scale(scale, _center);
  const Vector3 half = Abs(Vector3::Scale(_size, scale)) * 0.5f;
  const Vector3 d = local - c;
  return c +
         Vector3(std::clamp(d.x, -half.x, half.x), std::clamp(d.y, -half.y, half.y), std::clamp(d.z, -half.z, half.z));
}

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("center", _center);
  v.Field("size", _size, NumberRange::AtLeast(0));
}
