/*
 * Implements the 2D vector operations that need square roots, trigonometry or Mathf. Clamped forms
 * such as Lerp restrict t and pass on to the unclamped one, and SmoothDamp hands over to the
 * shared template.
 */
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/SmoothDampVector.h"

float& Vector2::operator[](int index) { return index == 0 ? x : y; }
float Vector2::operator[](int index) const { return index == 0 ? x : y; }

float Vector2::magnitude() const { return std::sqrt(x * x + y * y); }
Vector2 Vector2::normalized() const {
  float mag = magnitude();
  // The threshold avoids dividing by a tiny length.
  if (mag > 0.00001f) return *this / mag;
  return zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 toVector = target - current;
  float sqDist = toVector.sqrMagnitude();
  // Comparing squares avoids a root, but squaring loses the sign, so a negative delta is excluded
  // first. The zero test prevents a division by zero below.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = std::sqrt(sqDist);
  // A negative delta moves away from the target.
  return current + toVector / dist * maxDistanceDelta;
}
float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can take the cosine slightly outside the domain of acos.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, so +90 degrees.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  // Expects a unit normal: (1, -1) against (0, 1) gives factor 2 and result (1, 1).
  float factor = -2.0f * Dot(inNormal, inDirection);
  return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}
Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  float sqr = vector.sqrMagnitude();
  // The root is taken only when the vector is too long.
  if (sqr > maxLength * maxLength) return vector / std::sqrt(sqr) * maxLength;
  return vector;
}
Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
