/*
 * Defines the integer counterpart of the float vector, with the same axis constants. Its
 * arithmetic goes through IntWrap, because overflow of plain signed ints is undefined in C++.
 * Conversion to the float vector is implicit, but coming back means choosing FloorToInt,
 * RoundToInt or CeilToInt.
 */
#pragma once
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

// A 3-component integer vector. Arithmetic wraps on overflow, like 32-bit machine integers.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
  // A float holds integers exactly up to 16777216, so larger components may be rounded: 16777217
  // becomes 16777216.
  constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

  static const Vector3Int zero;
  static const Vector3Int one;
  static const Vector3Int up;
  static const Vector3Int down;
  static const Vector3Int left;
  static const Vector3Int right;
  static const Vector3Int forward;
  static const Vector3Int back;

  // Index 0 is x, 1 is y, and every other value selects z.
  int& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
  int operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

  float magnitude() const;
  int sqrMagnitude() const;
  // Changes this vector in place, component by component.
  void Clamp(Vector3Int min, Vector3Int max);

  static float Distance(Vector3Int a, Vector3Int b);
  static Vector3Int Min(Vector3Int a, Vector3Int b);
  static Vector3Int Max(Vector3Int a, Vector3Int b);
  static Vector3Int Scale(Vector3Int a, Vector3Int b);
  static Vector3Int FloorToInt(Vector3 v);
  static Vector3Int RoundToInt(Vector3 v);
  static Vector3Int CeilToInt(Vector3 v);
};

// These definitions must stay above the operators, since unary minus reads zero and is itself
// constexpr.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {IntWrap::Add(a.x, b.x), IntWrap::Add(a.y, b.y), IntWrap::Add(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {IntWrap::Sub(a.x, b.x), IntWrap::Sub(a.y, b.y), IntWrap::Sub(a.z, b.z)};
}
// Subtracting from zero keeps the wrapping rule: the lowest int, -2147483648, negates to itself.
constexpr Vector3Int operator-(Vector3Int a) { return Vector3Int::zero - a; }
constexpr Vector3Int operator*(Vector3Int a, int d) {
  return {IntWrap::Mul(a.x, d), IntWrap::Mul(a.y, d), IntWrap::Mul(a.z, d)};
}
constexpr Vector3Int operator*(int d, Vector3Int a) { return a * d; }
// Multiplies component by component, and Scale forwards here: (1,2,3) * (4,5,6) is (4,10,18).
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
  return {IntWrap::Mul(a.x, b.x), IntWrap::Mul(a.y, b.y), IntWrap::Mul(a.z, b.z)};
}
inline Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
inline Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }
// Exact comparison, unlike the tolerant one of Vector3; converting both sides to float first can
// therefore change the answer.
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }
