/*
 * Builds physics queries from simpler inputs: two points become a ray with a length, a direction
 * and an angle become a fan of rays, and 32 pair lookups become one mask. Nothing is kept between
 * calls.
 */
#include "core/physics/PhysicsUtils.h"

#include "engine/math/Quaternion.h"

namespace PhysicsUtils {
bool Raycast(Vector3 from, Vector3 to, int32_t layerMask) {
  Vector3 offset = to - from;
  return Physics::Raycast(from, offset.normalized(), offset.magnitude(), layerMask);
}
std::vector<RaycastHit> RaycastAll(Vector3 from, Vector3 to, int32_t layerMask) {
  Vector3 offset = to - from;
  return Physics::RaycastAll(from, offset.normalized(), offset.magnitude(), layerMask);
}

std::vector<RaycastHit> FanCast(Vector3 origin, Vector3 direction, Vector3 normal, float angle, float distance,
                                int rays, int32_t layerMask) {
  std::vector<RaycastHit> hits;
  if (rays < 0) return hits;
  // Makes `direction` the local forward and `normal` the local up, so turns about Vector3::up
  // below sweep the fan around the normal.
  Quaternion base = Quaternion::LookRotation(direction.normalized(), normal);
  // A fan of one ray has no width to spread over: dividing the angle by zero would aim it nowhere.
  Quaternion start = rays == 0 ? base : base * Quaternion::AngleAxis(-angle / 2.0f, Vector3::up);
  // There is one gap fewer than rays. An angle of 90 with a count of 3 gives steps of 30: -45,
  // -15, 15 and 45.
  float step = rays == 0 ? 0.0f : angle / static_cast<float>(rays);
  for (int i = 0; i <= rays; ++i) {
    // Computed from the start edge each time, so rounding does not build up.
    Quaternion rotation = start * Quaternion::AngleAxis(step * static_cast<float>(i), Vector3::up);
    RaycastHit hit;
    // Misses leave no entry, so an index in the result is not a ray number.
    if (Physics::Raycast(origin, rotation * Vector3::forward, hit, distance, layerMask)) hits.push_back(hit);
  }
  return hits;
}

int32_t GetCollisionMatrixMask(int layer) {
  uint32_t mask = 0;
  // The layer is also tested against itself, so its own bit can be set.
  for (int other = 0; other < 32; ++other)
    if (!Physics::GetIgnoreLayerCollision(layer, other)) mask |= 1u << other;
  return static_cast<int32_t>(mask);
}
}  // namespace PhysicsUtils
