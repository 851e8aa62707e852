#pragma once
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Ray2D.h"
#include "mathlib/Line2.h"
#include "mathlib/Line3.h"

namespace RayExtensions {
inline Line3 ToLine(const Ray& ray, float length) { return {ray.origin, ray.origin + ray.direction() * length}; }
inline Line2 ToLine(const Ray2D& ray, float length) { return {ray.origin, ray.origin + ray.direction() * length}; }
bool IntersectsPlane(const Ray& ray, const Plane& plane, Vector3& intersectionPoint);
bool CheckRayRayIntersection(const Ray& ray, const Ray& otherRay, Vector3& intersectionPoint);
// The closest point on the first ray's line to the other ray's line.
bool CheckClosestPointToRay(const Ray& ray, const Ray& otherRay, Vector3& closestPoint);
}  // namespace RayExtensions
