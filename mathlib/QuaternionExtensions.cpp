/*
 * Normalizes, validates and mirrors quaternions without keeping any state.
 */
#include "mathlib/QuaternionExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace QuaternionExtensions {
Quaternion Normalized(Quaternion q) {
  float s = 1.0f / std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x * s, q.y * s, q.z * s, q.w * s};
}
// A zero quaternion has length 0 and so fails the length test.
bool IsValid(Quaternion q) {
  if (std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w)) return false;
  return Mathf::Approximately(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1.0f);
}
Quaternion Reflect(Quaternion rotation, Vector3 normal) {
  // The normal must have unit length: with (0, 1, 0), the vector (0, 1, 0) becomes (0, -1, 0).
  auto mirror = [&](Vector3 v) { return v - 2.0f * Vector3::Dot(normal, v) * normal; };
  // A mirror flips handedness, which no rotation can do, so only forward and up are mirrored and
  // LookRotation derives the third axis.
  return Quaternion::LookRotation(mirror(rotation * Vector3::forward), mirror(rotation * Vector3::up));
}
}  // namespace QuaternionExtensions
