#pragma once
#include <cstdint>
#include <utility>

class btMatrix3x3;
class btQuaternion;
class Collider;

// Shared by the physics world's source files.
namespace physics_internal {
// Contacts closer than this count as touching; a known pair lasts while Bullet keeps a point
// within the second distance (it keeps points a little apart, and this stops flicker).
inline constexpr float kContactOffset = 0.01f;
inline constexpr float kKeepOffset = 0.05f;

// One key per unordered pair of instance ids.
inline uint64_t PairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// The rotation whose columns are the principal axes of a symmetric tensor (identity when it is
// already diagonal).
btQuaternion PrincipalAxes(const btMatrix3x3& tensor);

// Friction and restitution of a contact between two colliders, from their materials.
void CombineMaterials(const Collider& a, const Collider& b, float& friction, float& restitution);
}  // namespace physics_internal
