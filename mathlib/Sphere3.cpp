/*
 * Answers distance, containment and nearest-point queries for a solid sphere, built either from a
 * centre and radius or from a collider as it sits in the world.
 */
#include "mathlib/Sphere3.h"

#include <cmath>

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "mathlib/CollectionErrors.h"

Sphere3::Sphere3(Vector3 center, float radius) : _center(center), _radius(std::fabs(radius)) {}
Sphere3::Sphere3(const SphereCollider* collider) {
  const Transform* t = collider != nullptr ? collider->transform() : nullptr;
  if (t == nullptr) CollectionErrors::NullReference();
  const Vector3 s = t->lossyScale();
  _center = t->TransformPoint(collider->center());
  // A scale of (1, 3, 2) triples the radius, so an unevenly scaled collider still yields a sphere.
  _radius = collider->radius() * std::max({s.x, s.y, s.z});
}
float Sphere3::DistanceTo(Vector3 point) const { return Mathf::Max(0.0f, (_center - point).magnitude() - _radius); }
bool Sphere3::ContainsPoint(Vector3 point) const { return (_center - point).sqrMagnitude() <= _radius * _radius; }
Vector3 Sphere3::ClosestPoint(Vector3 point) const {
  Vector3 d = point - _center;
  // Points inside come back unchanged, which also keeps a zero offset away from normalized().
  if (d.sqrMagnitude() <= _radius * _radius) return point;
  return _center + d.normalized() * _radius;
}
