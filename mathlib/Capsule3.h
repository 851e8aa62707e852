#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "mathlib/Line3.h"
#include "mathlib/Sphere3.h"

class CapsuleCollider;

// A segment swept by a sphere; the axis runs along the rotation's forward direction and the length
// is that of the inner segment between the two hemisphere centres.
struct Capsule3 {
  Vector3 _center;
  Quaternion _rotation;
  float _length = 0.0f;
  float _radius = 0.0f;

  Capsule3() = default;
  Capsule3(Vector3 center, Quaternion rotation, float length, float radius);
  Capsule3(Vector3 startPoint, Vector3 endPoint, float radius);
  // `direction` is expected to be unit length; it is not normalised.
  Capsule3(Vector3 startPoint, Vector3 direction, float length, float radius);
  // The collider's capsule in world space; a missing collider is a null-reference error.
  explicit Capsule3(const CapsuleCollider* collider);

  Vector3 Center() const { return _center; }
  Quaternion Rotation() const { return _rotation; }
  float Length() const { return _length; }
  float Radius() const { return _radius; }
  Vector3 Direction() const { return _rotation * Vector3::forward; }
  Vector3 InnerStartPoint() const { return _center - Direction() * (_length / 2.0f); }
  Vector3 InnerEndPoint() const { return _center + Direction() * (_length / 2.0f); }
  Vector3 OuterStartPoint() const { return _center - Direction() * (_radius + _length / 2.0f); }
  Vector3 OuterEndPoint() const { return _center + Direction() * (_radius + _length / 2.0f); }
  Sphere3 StartSphere() const { return Sphere3(InnerStartPoint(), _radius); }
  Sphere3 EndSphere() const { return Sphere3(InnerEndPoint(), _radius); }

  float DistanceTo(Vector3 point) const;
  // The surface counts as inside.
  bool ContainsPoint(Vector3 point) const;
  Vector3 ClosestPoint(Vector3 point) const;

 private:
  Vector3 NearestOnAxis(Vector3 point) const;
};
