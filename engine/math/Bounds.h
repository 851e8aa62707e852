#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

// An axis-aligned box: centre and extents (half the size).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  void SetSize(Vector3 size) { extents = size * 0.5f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMin(Vector3 value) { SetMinMax(value, max()); }
  void SetMax(Vector3 value) { SetMinMax(min(), value); }
  void SetMinMax(Vector3 min, Vector3 max);

  // Inclusive of the faces.
  bool Contains(Vector3 point) const;
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& bounds);
  // Grows the size (not the extents) by the amount.
  void Expand(float amount);
  void Expand(Vector3 amount);
  bool Intersects(const Bounds& bounds) const;
  // Distance along the ray to where it enters the box (negative when it starts inside).
  bool IntersectRay(const Ray& ray) const;
  bool IntersectRay(const Ray& ray, float& distance) const;
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const;
};

bool operator==(const Bounds& a, const Bounds& b);
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
