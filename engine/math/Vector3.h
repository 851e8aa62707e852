/*
 * Defines the float vector value type, its named constants and its operators. Vectors are passed
 * by value and the static functions return new ones; the methods that change a vector in place are
 * Normalize, Set, the non-const index operator and the compound assignments, while OrthoNormalize
 * and SmoothDamp take references to the caller's vectors. Short operations are inline here, and
 * those needing square roots or trigonometry live in the source file. Equality is approximate,
 * which matters wherever a result is compared with a constant such as zero.
 */
#pragma once
#include <limits>

#include "engine/math/Vector2.h"

// A 3-component float vector. The frame is left-handed: x right, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // Leaving out z puts the vector in the z = 0 plane.
  constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
  // Widening and narrowing with a 2D vector are implicit both ways (z becomes 0, or is dropped).
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr operator Vector2() const { return {x, y}; }

  // The constants are declared const here and defined as inline constexpr after the struct,
  // because a class is incomplete inside its own body and cannot hold constexpr members of its own
  // type there.
  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;
  static const Vector3 positiveInfinity;
  static const Vector3 negativeInfinity;

  float& operator[](int index);
  float operator[](int index) const;

  float magnitude() const;
  // Skips the square root, so it suits comparing lengths: compare it with the squared limit, as
  // ClampMagnitude does.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero when the length is 0.00001 or less.
  Vector3 normalized() const;
  // A vector too short to normalise becomes zero rather than keeping its value.
  void Normalize() { *this = normalized(); }
  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: right × up is forward, while up × right is back. Parallel inputs give zero.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  static Vector3 Normalize(Vector3 v) { return v.normalized(); }
  static float Distance(Vector3 a, Vector3 b);
  // Clamps t to [0, 1] before blending; the unclamped form extrapolates, so t = 2 from a = 0 gives
  // 2b.
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Degrees in [0, 180]; 0 when either vector is (near) zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle signed by the side of `axis` that from × to lies on.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 Project(Vector3 vector, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Min and Max work per component, so the result may equal neither input: Min of (1,5,0) and
  // (3,2,0) is (1,2,0).
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  // currentVelocity is the state carried between steps, so the caller keeps one such variable per
  // smoothed value and passes it in again next time.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
  // Interpolates direction by angle and length linearly.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  // With t outside [0, 1] both the angle and the length extrapolate.
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  // The two limits are independent: maxRadiansDelta bounds the turn, maxMagnitudeDelta the change
  // in length. If either vector is near zero, only the second applies, as a straight-line step.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
  // Both vectors are overwritten with perpendicular unit vectors; a degenerate input is replaced
  // by a fallback axis.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);
  static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
};

// Being constexpr, these can be used in constant expressions and do not depend on start-up order
// between source files.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
// Divides without testing d, so callers check it first, as normalized does with the length.
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
inline Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
inline Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// Equal when the squared distance is below 1e-10.
constexpr bool operator==(Vector3 a, Vector3 b) {
  // The limit corresponds to a distance of about 0.00001: a gap of 0.000005 on one axis squares to
  // 2.5e-11 and is equal, while 0.00002 squares to 4e-10 and is not. Such equality is not
  // transitive, so it cannot back a hash key.
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
