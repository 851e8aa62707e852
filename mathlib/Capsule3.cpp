/*
 * Builds capsules and measures points against them. The constructors reduce their input to a
 * centre, a rotation whose forward is the axis, an inner length and a radius. The point queries
 * first find the nearest point on the inner segment, then compare the distance from it with the
 * radius.
 */
#include "mathlib/Capsule3.h"

#include <cmath>

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Transform.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/MathUtils.h"

Capsule3::Capsule3(Vector3 center, Quaternion rotation, float length, float radius)
    : _center(center), _rotation(rotation), _length(std::fabs(length)), _radius(std::fabs(radius)) {}
// Both points are hemisphere centres, so the surface reaches one radius beyond each of them.
Capsule3::Capsule3(Vector3 startPoint, Vector3 endPoint, float radius)
    : _center((startPoint + endPoint) * 0.5f),
      _rotation(Quaternion::LookRotation(endPoint - startPoint, Vector3::up)),
      _length(Vector3::Distance(startPoint, endPoint)),
      _radius(std::fabs(radius)) {}
// A negative length does not flip the capsule: from the origin along forward, 4 and -4 both put
// the centre at z = 2.
Capsule3::Capsule3(Vector3 startPoint, Vector3 direction, float length, float radius)
    : _center(startPoint + direction * std::fabs(length) * 0.5f),
      _rotation(Quaternion::LookRotation(direction)),
      _length(std::fabs(length)),
      _radius(std::fabs(radius)) {}

Capsule3::Capsule3(const CapsuleCollider* collider) {
  const Transform* t = collider != nullptr ? collider->transform() : nullptr;
  if (t == nullptr) CollectionErrors::NullReference();
  const Vector3 s = t->lossyScale();
  const int axis = collider->direction();
  // Across-axis scales set the radius; the along-axis scale, sign kept, sets the height.
  float across = 0, along = 0;
  Vector3 localAxis;
  switch (axis) {
    case 0:
      across = std::max(std::fabs(s.y), std::fabs(s.z));
      along = s.x;
      localAxis = Vector3::right;
      break;
    case 1:
      across = std::max(std::fabs(s.x), std::fabs(s.z));
      along = s.y;
      localAxis = Vector3::up;
      break;
    default:
      across = std::max(std::fabs(s.x), std::fabs(s.y));
      along = s.z;
      localAxis = Vector3::forward;
      break;
  }
  _center = t->TransformPoint(collider->center());
  _radius = collider->radius() * across;
  // LookRotation turns forward onto the collider's local axis first; the transform's rotation then
  // carries that axis into world space.
  _rotation = t->rotation() * Quaternion::LookRotation(localAxis);
  // The collider's height includes both caps, so two radii come off: height 4 and radius 0.5 at
  // scale 2 give radius 1 and length 8 - 2 = 6. A height below the diameter gives length 0, a
  // sphere.
  _length = std::max(0.0f, collider->height() * along - 2.0f * _radius);
}

Vector3 Capsule3::NearestOnAxis(Vector3 point) const {
  return MathUtils::ProjectPointOnLineSegment(Line3(InnerStartPoint(), InnerEndPoint()), point);
}
// Points inside give 0, not a negative depth; with radius 1, a point 3 units from the axis gives
// 2.
float Capsule3::DistanceTo(Vector3 point) const {
  return Mathf::Max(0.0f, (point - NearestOnAxis(point)).magnitude() - _radius);
}
bool Capsule3::ContainsPoint(Vector3 point) const {
  return (point - NearestOnAxis(point)).sqrMagnitude() <= _radius * _radius;
}
Vector3 Capsule3::ClosestPoint(Vector3 point) const {
  Vector3 p = NearestOnAxis(point);
  Vector3 d = point - p;
  // An inside point is its own answer. Returning here also keeps a zero-length d from being
  // normalised below.
  if (d.sqrMagnitude() <= _radius * _radius) return point;
  return p + d.normalized() * _radius;
}
