#pragma once
#include "engine/math/Vector3.h"

class SphereCollider;

struct Sphere3 {
  Vector3 _center;
  float _radius = 0.0f;

  Sphere3() = default;
  // Stores the radius's absolute value.
  Sphere3(Vector3 center, float radius);
  // Radius scaled by the largest world-scale component; a missing collider is a null-reference error.
  explicit Sphere3(const SphereCollider* collider);

  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 v) { _center = v; }
  float Radius() const { return _radius; }
  // Stored unchanged, sign included.
  void SetRadius(float r) { _radius = r; }

  float DistanceTo(Vector3 point) const;
  // The surface counts as inside.
  bool ContainsPoint(Vector3 point) const;
  Vector3 ClosestPoint(Vector3 point) const;
};
