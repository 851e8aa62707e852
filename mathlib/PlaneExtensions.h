#pragma once
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace PlaneExtensions {
// The plane's point nearest the world origin.
inline Vector3 GetOrigin(const Plane& plane) { return -(plane.normal * plane.distance); }
bool IntersectsPlane(const Plane& plane, const Plane& otherPlane, Ray& intersectingRay);
}  // namespace PlaneExtensions
