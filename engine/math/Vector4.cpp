/*
 * Implements the four-component operations that need roots or the Mathf helpers. They treat w like
 * the other three components, so lengths, distances and blends include it.
 */
#include "engine/math/Vector4.h"

#include <cmath>

#include "engine/math/Mathf.h"

// Every index other than 0, 1 or 2 selects w.
float& Vector4::operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
float Vector4::operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector4 Vector4::normalized() const {
  float mag = magnitude();
  // Shorter vectors return zero, which avoids dividing by a tiny length.
  if (mag > 0.00001f) return *this / mag;
  return zero;
}
float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  Vector4 toVector = target - current;
  float sqDist = toVector.sqrMagnitude();
  // Snaps to target when the step reaches it, and keeps a zero distance out of the division below.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + toVector / std::sqrt(sqDist) * maxDistanceDelta;
}
// Dividing by Dot(b, b) cancels b's length: a = (3,4,0,0) on b = (2,0,0,0) gives 1.5 * b =
// (3,0,0,0).
Vector4 Vector4::Project(Vector4 a, Vector4 b) { return b * (Dot(a, b) / Dot(b, b)); }
Vector4 Vector4::Min(Vector4 a, Vector4 b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}
