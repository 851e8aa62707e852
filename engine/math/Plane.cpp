/*
 * Builds planes and answers distance, side and ray queries against them. The setters derive
 * distance from the normalised normal, and the queries depend on that unit length to give true
 * distances.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

Plane::Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
Plane::Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

void Plane::Flip() {
  normal = -normal;
  distance = -distance;
}
void Plane::SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
  normal = inNormal.normalized();
  // Normal (0, 2, 0) through (0, 3, 0) is stored as (0, 1, 0) with distance -3.
  distance = -Vector3::Dot(normal, inPoint);
}
void Plane::Set3Points(Vector3 a, Vector3 b, Vector3 c) {
  // The winding picks the facing: swapping b and c reverses the normal.
  normal = Vector3::Cross(b - a, c - a).normalized();
  distance = -Vector3::Dot(normal, a);
}
Plane Plane::Translate(Plane plane, Vector3 translation) {
  plane.Translate(translation);
  return plane;
}
bool Plane::SameSide(Vector3 a, Vector3 b) const {
  float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
  // A point exactly on the plane counts with the negative side.
  return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}
Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
  return point - normal * (Vector3::Dot(normal, point) + distance);
}
bool Plane::Raycast(const Ray& ray, float& enter) const {
  float vdot = Vector3::Dot(ray.direction(), normal);
  float ndot = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(vdot, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  enter = ndot / vdot;
  return enter > 0.0f;
}
