#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObjectQueries.h"

// Segment casts, fans of rays, the nearest component in a sphere and the collision-matrix mask.
namespace PhysicsUtils {
// One ray from `from` towards `to`, no longer than the segment.
bool Raycast(Vector3 from, Vector3 to, int32_t layerMask);
std::vector<RaycastHit> RaycastAll(Vector3 from, Vector3 to, int32_t layerMask);
// rays + 1 rays spread over `angle` degrees about `normal`, from the -angle/2 edge to the +angle/2
// edge; the first hit of each ray that hits. No ray for a negative count; with a count of 0 the
// one ray goes along `direction`.
std::vector<RaycastHit> FanCast(Vector3 origin, Vector3 direction, Vector3 normal, float angle, float distance,
                                int rays, int32_t layerMask);
// Bit n is set when the layer collides with layer n.
int32_t GetCollisionMatrixMask(int layer);

// The T above each overlapping collider (its own object or an ancestor) whose transform is nearest
// to the point; on equal distances the collider reported first wins. Null when none qualifies.
template <class T>
T* GetNearestInSphereWhen(Vector3 point, float radius, int32_t layerMask, const std::function<bool(T*)>& predicate) {
  T* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (Collider* collider : Physics::OverlapSphere(point, radius, layerMask)) {
    T* candidate = collider->GetComponentInParent<T>();
    if (!candidate || (predicate && !predicate(candidate))) continue;
    float d = (candidate->transform()->position() - point).sqrMagnitude();
    if (d < best) {
      best = d;
      nearest = candidate;
    }
  }
  return nearest;
}
template <class T>
T* GetNearestInSphere(Vector3 point, float radius, int32_t layerMask) {
  return GetNearestInSphereWhen<T>(point, radius, layerMask, nullptr);
}
}  // namespace PhysicsUtils
