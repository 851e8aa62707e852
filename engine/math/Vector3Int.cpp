/*
 * Implements the integer vector's lengths, clamping and rounding. Real lengths are computed in
 * double, while sqrMagnitude stays in wrapping int arithmetic, so the two can disagree for large
 * components.
 */
#include "engine/math/Vector3Int.h"

#include <cmath>

#include "engine/math/Mathf.h"

float Vector3Int::magnitude() const {
  // Squaring as int would overflow from 46341 upward; double holds the squares without that.
  double dx = x, dy = y, dz = z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}
int Vector3Int::sqrMagnitude() const {
  // Wraps when the sum leaves the int range: (50000, 0, 0) gives -1794967296, not 2500000000.
  return IntWrap::Add(IntWrap::Add(IntWrap::Mul(x, x), IntWrap::Mul(y, y)), IntWrap::Mul(z, z));
}
void Vector3Int::Clamp(Vector3Int min, Vector3Int max) {
  // The lower bound is applied last, so it wins if the bounds cross: min 5 and max 3 give 5.
  x = Mathf::Max(min.x, Mathf::Min(max.x, x));
  y = Mathf::Max(min.y, Mathf::Min(max.y, y));
  z = Mathf::Max(min.z, Mathf::Min(max.z, z));
}
float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
  // The cast comes before the subtraction, since the difference of two ints can exceed the int
  // range.
  double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y, dz = static_cast<double>(a.z) - b.z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}
Vector3Int Vector3Int::Min(Vector3Int a, Vector3Int b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3Int Vector3Int::Max(Vector3Int a, Vector3Int b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}
Vector3Int Vector3Int::Scale(Vector3Int a, Vector3Int b) { return a * b; }
Vector3Int Vector3Int::FloorToInt(Vector3 v) {
  return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(Vector3 v) {
  return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(Vector3 v) {
  return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
