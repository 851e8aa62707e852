/*
 * Turns, converts and measures compass directions through their numeric values, which run
 * clockwise from 0. Rotations are additions wrapped into the range, while vectors come from tables
 * indexed by value. Reordering an enumeration would therefore break the arithmetic and the tables
 * alike.
 */
#include "mathlib/CardinalExtensions.h"

#include "engine/base/LibraryError.h"
#include "mathlib/MathUtils.h"

namespace CardinalExtensions {
namespace {
// Component of a unit diagonal, so that diagonal vectors are as long as the straight ones.
constexpr float kD = 0.70710677f;

// Guards the table lookups and conversions, since an enum class variable can hold a value that has
// no enumerator.
int Check4(Cardinal4 c) {
  int v = static_cast<int>(c);
  if (v < 0 || v > 3)
    throw LibraryError("Value does not fall within the expected range.", LibraryError::Kind::Argument);
  return v;
}
int Check8(Cardinal8 c) {
  int v = static_cast<int>(c);
  if (v < 0 || v > 7)
    throw LibraryError("Value does not fall within the expected range.", LibraryError::Kind::Argument);
  return v;
}
// Unsigned arithmetic wraps on overflow, where signed overflow would be undefined, so extreme
// rotation counts are accepted.
int Add(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int Sub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
}  // namespace

Cardinal4 Reverse(Cardinal4 cardinal) {
  int v = static_cast<int>(cardinal);
  int r = Add(v, 2);
  // Up (0) becomes 2, Down; Left (3) would become 5, so it takes 3 - 2 = 1, Right.
  return static_cast<Cardinal4>(r <= 3 ? r : Sub(v, 2));
}
Cardinal4 RotatedClockwise(Cardinal4 c, int rotations) {
  // Both bounds are inclusive: Left (3) plus 1 is 4, which wraps to 0, Up.
  return static_cast<Cardinal4>(MathUtils::Wrap(Add(static_cast<int>(c), rotations), 0, 3));
}
Cardinal8 RotatedClockwise(Cardinal8 c, int rotations) {
  return static_cast<Cardinal8>(MathUtils::Wrap(Add(static_cast<int>(c), rotations), 0, 7));
}
Cardinal4 RotatedAntiClockwise(Cardinal4 c, int rotations) {
  return static_cast<Cardinal4>(MathUtils::Wrap(Sub(static_cast<int>(c), rotations), 0, 3));
}
Cardinal8 RotatedAntiClockwise(Cardinal8 c, int rotations) {
  return static_cast<Cardinal8>(MathUtils::Wrap(Sub(static_cast<int>(c), rotations), 0, 7));
}
Vector2 ToVector(Cardinal4 c) {
  static const Vector2 table[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  return table[Check4(c)];
}
Vector2 ToVector(Cardinal8 c) {
  static const Vector2 table[] = {{0, 1}, {kD, kD}, {1, 0}, {kD, -kD}, {0, -1}, {-kD, -kD}, {-1, 0}, {-kD, kD}};
  return table[Check8(c)];
}
Vector3 ToVector3XZ(Cardinal4 c) {
  static const Vector3 table[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  return table[Check4(c)];
}
// Integer division drops the diagonal: SouthEast (3) gives 1, Right. Going from four directions to
// eight and back restores the value.
Cardinal4 ToCardinal4(Cardinal8 c) { return static_cast<Cardinal4>(Check8(c) / 2); }
Cardinal8 ToCardinal8(Cardinal4 c) { return static_cast<Cardinal8>(Check4(c) * 2); }
float Angle(Cardinal4 c) { return static_cast<float>(Check4(c) * 90); }
float Angle(Cardinal8 c) { return static_cast<float>(Check8(c) * 45); }
}  // namespace CardinalExtensions
