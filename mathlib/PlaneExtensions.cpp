/*
 * Forwards plane-against-plane intersection to MathUtils, handing back its verdict and letting it
 * write the resulting ray.
 */
#include "mathlib/PlaneExtensions.h"

#include "mathlib/MathUtils.h"

namespace PlaneExtensions {
bool IntersectsPlane(const Plane& plane, const Plane& otherPlane, Ray& intersectingRay) {
  return MathUtils::CheckPlanePlaneIntersection(plane, otherPlane, intersectingRay);
}
}  // namespace PlaneExtensions
