/*
 * Passes ray queries to MathUtils and returns its verdicts, with the points written through the
 * reference parameters.
 */
#include "mathlib/RayExtensions.h"

#include "mathlib/MathUtils.h"

namespace RayExtensions {
bool IntersectsPlane(const Ray& ray, const Plane& plane, Vector3& intersectionPoint) {
  return MathUtils::CheckRayPlaneIntersection(ray, plane, intersectionPoint);
}
bool CheckRayRayIntersection(const Ray& ray, const Ray& otherRay, Vector3& intersectionPoint) {
  return MathUtils::CheckRayRayIntersection(ray, otherRay, intersectionPoint);
}
bool CheckClosestPointToRay(const Ray& ray, const Ray& otherRay, Vector3& closestPoint) {
  // The helper reports a point on each ray; the one on otherRay is dropped here.
  Vector3 other;
  return MathUtils::CheckClosestPointsOnTwoRays(ray, otherRay, closestPoint, other);
}
}  // namespace RayExtensions
