/*
 * Defines the integer vector and its operators, which go through the IntWrap helpers so that
 * overflow has a defined result. Conversion to Vector2 is implicit, but coming back requires
 * naming a rounding: floor, round or ceiling.
 */
#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

// A 2-component integer vector. Arithmetic wraps on overflow, like 32-bit machine integers.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  // Floats hold integers exactly only up to 2^24 in magnitude, so larger components may be
  // rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static const Vector2Int zero;
  static const Vector2Int one;
  static const Vector2Int up;
  static const Vector2Int down;
  static const Vector2Int left;
  static const Vector2Int right;

  // As in Vector2, any index other than 0 selects y.
  int& operator[](int index) { return index == 0 ? x : y; }
  int operator[](int index) const { return index == 0 ? x : y; }

  float magnitude() const;
  int sqrMagnitude() const;
  // Changes this vector in place, unlike the static Min and Max, which return a new one.
  void Clamp(Vector2Int min, Vector2Int max);

  static float Distance(Vector2Int a, Vector2Int b);
  static Vector2Int Min(Vector2Int a, Vector2Int b);
  static Vector2Int Max(Vector2Int a, Vector2Int b);
  static Vector2Int Scale(Vector2Int a, Vector2Int b);
  static Vector2Int FloorToInt(Vector2 v);
  static Vector2Int RoundToInt(Vector2 v);
  static Vector2Int CeilToInt(Vector2 v);
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

namespace IntWrap {
// Signed overflow is undefined in C++, whereas unsigned arithmetic wraps modulo 2^32. Adding 1 to
// 2147483647 gives -2147483648.
constexpr int Add(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
constexpr int Sub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
// The low 32 bits of a product are the same for signed and unsigned operands, so negative factors
// work too.
constexpr int Mul(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
}  // namespace IntWrap

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {IntWrap::Add(a.x, b.x), IntWrap::Add(a.y, b.y)}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {IntWrap::Sub(a.x, b.x), IntWrap::Sub(a.y, b.y)}; }
// Subtracting from 0 keeps negation defined for -2147483648, which has no positive counterpart and
// stays as it is.
constexpr Vector2Int operator-(Vector2Int a) { return {IntWrap::Sub(0, a.x), IntWrap::Sub(0, a.y)}; }
constexpr Vector2Int operator*(Vector2Int a, int d) { return {IntWrap::Mul(a.x, d), IntWrap::Mul(a.y, d)}; }
constexpr Vector2Int operator*(int d, Vector2Int a) { return a * d; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {IntWrap::Mul(a.x, b.x), IntWrap::Mul(a.y, b.y)}; }
inline Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
inline Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }
// Exact, unlike the tolerance of Vector2. Comparing with a Vector2 converts this side and uses
// that tolerance.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }
