/*
 * Wraps the plane's own ray test and turns the distance it yields into a point.
 */
#include "mathlib/MiscExtensions.h"

namespace MiscExtensions {
bool Raycast(const Plane& plane, const Ray& ray, Vector3& point) {
  point = Vector3::zero;
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  point = ray.GetPoint(enter);
  return true;
}
}  // namespace MiscExtensions
