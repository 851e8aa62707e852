/*
 * Defines the 2D float vector with its constants and operators. Small arithmetic is inline here,
 * and functions needing roots or angles are only declared. Members such as normalized() return a
 * new value, while Normalize(), Set() and the compound operators change their vector in place.
 * Equality is approximate, which matters wherever results are tested against zero.
 */
#pragma once
#include <limits>

// A 2-component float vector.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // Only declared here: a constexpr member of the struct's own type needs the complete type, so
  // the values follow the struct.
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  // Index 0 is x and any other index is y; there is no range check.
  float& operator[](int index);
  float operator[](int index) const;

  float magnitude() const;
  // Needs no square root, so it suits comparing lengths; compare it with a squared limit.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Zero when the length is 0.00001 or less.
  Vector2 normalized() const;
  // A vector too short to normalise becomes zero rather than keeping its value.
  void Normalize() { *this = normalized(); }
  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // t outside [0, 1] continues along the line past a or b.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Degrees in [0, 180]; 0 when either vector is (near) zero.
  static float Angle(Vector2 from, Vector2 to);
  // Positive when `to` is anticlockwise from `from`.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
  // A quarter turn anticlockwise that keeps the length: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  // currentVelocity is both read and written, so pass the same variable on each call for one
  // motion.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
// Multiplies component by component, as Scale does; use Dot for the scalar product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// There is no zero check; a zero divisor follows floating-point rules and yields infinity or NaN.
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
inline Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Equal when the squared distance is below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) {
  // Points less than about 0.00001 apart count as equal. This is not transitive: a may equal b and
  // b equal c while a and c differ. A NaN component makes the result false.
  float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 9.99999944e-11f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
