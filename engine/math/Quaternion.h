#pragma once
#include "engine/math/Vector3.h"

// A rotation quaternion. (a * b) * v == a * (b * v): b is applied first.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion identity;

  float& operator[](int index);
  float operator[](int index) const;

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 euler);
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  // Angle in degrees and unit axis; the axis is right for a (near) identity rotation.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
  void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
  }

  // Degrees; applied as z about z, then x about x, then y about y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Turns +z onto `forward` with +y as close to `up` as possible; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  static Quaternion Inverse(Quaternion rotation);
  // Degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Quaternion Normalize(Quaternion q) { return q.normalized(); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

Quaternion operator*(Quaternion lhs, Quaternion rhs);
Vector3 operator*(Quaternion rotation, Vector3 point);
inline Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
// Equal when they describe (nearly) the same rotation.
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
