#include "mathlib/Sphere3.h"

#include <cmath>

#include "engine/math/Mathf.h"

Sphere3::Sphere3(Vector3 center, float radius) : _center(center), _radius(std::fabs(radius)) {}
float Sphere3::DistanceTo(Vector3 point) const { return Mathf::Max(0.0f, (_center - point).magnitude() - _radius); }
bool Sphere3::ContainsPoint(Vector3 point) const { return (_center - point).sqrMagnitude() <= _radius * _radius; }
Vector3 Sphere3::ClosestPoint(Vector3 point) const {
  Vector3 d = point - _center;
  if (d.sqrMagnitude() <= _radius * _radius) return point;
  return _center + d.normalized() * _radius;
}
