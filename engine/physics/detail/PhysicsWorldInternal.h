#pragma once
#include <cstdint>
#include <utility>

class btTransform;
class Collider;
struct ColliderRecord;
class Transform;

// Shared by the physics world's source files.
namespace physics_internal {
// Contacts closer than this count as touching; a known pair lasts while Bullet keeps a point
// within the second distance (it keeps points a little apart, and this stops flicker).
inline constexpr float kContactOffset = 0.01f;
inline constexpr float kKeepOffset = 0.05f;

// Bullet objects' user index: what their user pointer is (a BodyRecord or a ColliderRecord).
inline constexpr int kBodyTag = 1;
inline constexpr int kColliderTag = 2;

// One key per unordered pair of instance ids.
inline uint64_t PairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Friction and restitution of a contact between two colliders, from their materials.
void CombineMaterials(const Collider& a, const Collider& b, float& friction, float& restitution);

// The collider's shape pose in world space.
btTransform ShapePose(const ColliderRecord& c);
// Number of parents above a transform.
int Depth(const Transform* t);
}  // namespace physics_internal
