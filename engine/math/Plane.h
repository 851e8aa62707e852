#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

// The points p with dot(normal, p) + distance == 0; the normal is unit length.
struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);
  Plane(Vector3 a, Vector3 b, Vector3 c);

  Plane flipped() const { return Plane(-normal, -distance); }
  void Flip();
  void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint);
  void Set3Points(Vector3 a, Vector3 b, Vector3 c);
  void Translate(Vector3 translation) { distance += Vector3::Dot(normal, translation); }
  static Plane Translate(Plane plane, Vector3 translation);

  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  // True on the side the normal points to.
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  bool SameSide(Vector3 a, Vector3 b) const;
  Vector3 ClosestPointOnPlane(Vector3 point) const;
  // Distance along the ray to the plane; false when parallel or behind (enter is then negative or 0).
  bool Raycast(const Ray& ray, float& enter) const;
};
