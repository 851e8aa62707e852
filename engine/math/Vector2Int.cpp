/*
 * Implements lengths, clamping and float conversion for integer vectors. Lengths are computed in
 * double, while sqrMagnitude stays in wrapping integers.
 */
#include "engine/math/Vector2Int.h"

#include <cmath>

#include "engine/math/Mathf.h"

float Vector2Int::magnitude() const {
  double dx = x, dy = y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
// Wraps for large components: (50000, 0) gives -1794967296, not 2500000000.
int Vector2Int::sqrMagnitude() const { return IntWrap::Add(IntWrap::Mul(x, x), IntWrap::Mul(y, y)); }
void Vector2Int::Clamp(Vector2Int min, Vector2Int max) {
  // The minimum is applied last, so it wins if the bounds are reversed.
  x = Mathf::Max(min.x, Mathf::Min(max.x, x));
  y = Mathf::Max(min.y, Mathf::Min(max.y, y));
}
float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
  // Widening before subtracting prevents integer overflow for distant points.
  double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
Vector2Int Vector2Int::Scale(Vector2Int a, Vector2Int b) { return a * b; }
Vector2Int Vector2Int::FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
