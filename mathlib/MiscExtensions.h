#pragma once
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace MiscExtensions {
// The point where the ray meets the plane; false (and the zero point) when parallel or behind.
bool Raycast(const Plane& plane, const Ray& ray, Vector3& point);
}  // namespace MiscExtensions
