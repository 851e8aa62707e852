/*
 * Implements rotation arithmetic: conversion to and from Euler angles, angle and axis, and
 * direction pairs, plus composition and interpolation. Angles cross the interface in degrees and
 * are halved in radians before they reach sin and cos. Most builders end in normalized(), since
 * rotating a vector assumes a unit quaternion. The interpolators first bring both inputs onto the
 * same side, because q and -q are one rotation, and then blend and renormalise.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace {
constexpr float kEqualDot = 0.999999f;

// Quaternion from the columns of a rotation matrix.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
  float m00 = c0.x, m10 = c0.y, m20 = c0.z;
  float m01 = c1.x, m11 = c1.y, m21 = c1.z;
  float m02 = c2.x, m12 = c2.y, m22 = c2.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch takes the root of a quantity that is well above zero for its case, so the
  // divisions by s stay accurate. The identity has trace 3, giving s = 4 and w = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    // Here x is the largest of the vector parts; s is four times x, and the remaining parts come
    // from sums and differences of mirrored elements.
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

float WrapDegrees(float degrees) {
  float r = Mathf::Repeat(degrees, 360.0f);
  // Keeps the range half-open, so a full turn reads as 0.
  return r >= 360.0f ? 0.0f : r;
}
}  // namespace

float& Quaternion::operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
float Quaternion::operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

Quaternion operator*(Quaternion l, Quaternion r) {
  return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
          l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

Vector3 operator*(Quaternion q, Vector3 p) {
  // Expands q into the rows of its rotation matrix and applies them to p. The formula holds only
  // for a unit q; nothing here normalises it.
  float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
          (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
          (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > kEqualDot; }

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Rotation matrix elements needed for the y * x * z order.
  float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  float m20 = 2.0f * (q.x * q.z - q.w * q.y);
  // Rounding can push the value just past 1, where asin would return NaN.
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx), ey, ez;
  // Near a pitch of 90 degrees either way, the terms that separate yaw from roll all shrink toward
  // zero, so atan2 on them would return noise.
  if (std::fabs(sx) < 0.9999999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

void Quaternion::SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

Quaternion Quaternion::normalized() const {
  float mag = std::sqrt(Dot(*this, *this));
  // Too short to divide by, so fall back to no rotation.
  if (mag < Mathf::Epsilon) return identity;
  return {x / mag, y / mag, z / mag, w / mag};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  // acos needs an argument within [-1, 1], and the root below needs 1 - cw * cw not to be
  // negative.
  float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  // The result spans 0 to 360: w = 0.5 gives 120 degrees and w = -0.5 gives 240.
  angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
  // The sine of the half angle, which is the length of the vector part; dividing by it leaves a
  // unit axis.
  float s = std::sqrt(1.0f - cw * cw);
  if (s < 0.0001f) {
    axis = Vector3::right;
  } else {
    axis = Vector3(q.x / s, q.y / s, q.z / s);
  }
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
  Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  // The rightmost factor acts first, so this order must match the one eulerAngles() decomposes.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Vector3 n = axis.normalized();
  // A zero axis names no direction to turn about.
  if (n == Vector3::zero) return identity;
  float half = angle * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  // With up = +y and f = +z the cross product is +x, so r is the right-hand column of the basis.
  Vector3 r = Vector3::Cross(upwards, f).normalized();
  if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);  // up parallel to forward
  // f and r are perpendicular unit vectors, so u needs no normalising.
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  Vector3 a = fromDirection.normalized(), b = toDirection.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  float d = Vector3::Dot(a, b);
  // For nearly opposite directions the cross product and 1 + d both vanish, leaving no axis. Any
  // perpendicular axis serves for the half turn.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    // When a lies along x its cross product with right is zero, so up is used instead.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The vector (sin * axis, 1 + cos) points the same way as the half-angle quaternion, so
  // normalising it avoids any trigonometry. At 90 degrees both parts have length 1, the 45-degree
  // half angle.
  return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Take the short way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // sin(theta) nears zero for close rotations, so plain linear weights replace the division.
  if (d > 0.9995f) {
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    // At t = 0 the weights are 1 and 0, and at t = 1 they are 0 and 1.
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Negating b keeps its rotation but makes the blend take the shorter arc.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  float s = 1.0f - t;
  return Quaternion(s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z, s * a.w + t * b.w).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Angle() returns exactly 0 for nearly equal rotations, which also guards the division below.
  if (angle == 0.0f) return to;
  // With 90 degrees between them and a limit of 30, t is 1/3. The minimum stops the step at the
  // target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  // Dividing by the squared length makes this correct for non-unit input too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q zero degrees apart.
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return d > kEqualDot ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
