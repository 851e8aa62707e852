#include "mathlib/Capsule3.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "mathlib/MathUtils.h"

Capsule3::Capsule3(Vector3 center, Quaternion rotation, float length, float radius)
    : _center(center), _rotation(rotation), _length(std::fabs(length)), _radius(std::fabs(radius)) {}
Capsule3::Capsule3(Vector3 startPoint, Vector3 endPoint, float radius)
    : _center((startPoint + endPoint) * 0.5f),
      _rotation(Quaternion::LookRotation(endPoint - startPoint, Vector3::up)),
      _length(Vector3::Distance(startPoint, endPoint)),
      _radius(std::fabs(radius)) {}
Capsule3::Capsule3(Vector3 startPoint, Vector3 direction, float length, float radius)
    : _center(startPoint + direction * std::fabs(length) * 0.5f),
      _rotation(Quaternion::LookRotation(direction)),
      _length(std::fabs(length)),
      _radius(std::fabs(radius)) {}

Vector3 Capsule3::NearestOnAxis(Vector3 point) const {
  return MathUtils::ProjectPointOnLineSegment(Line3(InnerStartPoint(), InnerEndPoint()), point);
}
float Capsule3::DistanceTo(Vector3 point) const {
  return Mathf::Max(0.0f, (point - NearestOnAxis(point)).magnitude() - _radius);
}
bool Capsule3::ContainsPoint(Vector3 point) const {
  return (point - NearestOnAxis(point)).sqrMagnitude() <= _radius * _radius;
}
Vector3 Capsule3::ClosestPoint(Vector3 point) const {
  Vector3 p = NearestOnAxis(point);
  Vector3 d = point - p;
  if (d.sqrMagnitude() <= _radius * _radius) return point;
  return p + d.normalized() * _radius;
}
