/*
 * Implements the float vector operations too long for the header. Lengths below small thresholds
 * are handled before any division by them, so near-zero input gives a zero vector, a zero angle or
 * a plain linear result instead of NaN. Slerp and RotateTowards split a vector into direction and
 * length, turn the direction through the shared RotateDirection helper and change the length
 * separately. OrthoNormalize builds on normalized and ProjectOnPlane.
 */
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SmoothDampVector.h"

// Index 0 is x and 1 is y; every other value selects z, with no range check.
float& Vector3::operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
float Vector3::operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

float Vector3::magnitude() const { return std::sqrt(x * x + y * y + z * z); }
Vector3 Vector3::normalized() const {
  float mag = magnitude();
  // The result is either unit length or exactly zero, which OrthoNormalize relies on to spot a
  // degenerate vector.
  if (mag > 0.00001f) return *this / mag;
  return zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 toVector = target - current;
  float sqDist = toVector.sqrMagnitude();
  // Returning target itself lands exactly on it, and the zero test avoids dividing by a zero
  // distance below. A negative step skips the arrival test and moves away from target.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = std::sqrt(sqDist);
  // From (0,0,0) to (3,4,0) with step 2 the distance is 5, so the result is (1.2, 1.6, 0).
  return current + toVector / dist * maxDistanceDelta;
}
float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos would return NaN.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Turning from right to up has the cross product forward, so axis forward gives +90 and axis
  // back gives -90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  float sqrMag = Dot(onNormal, onNormal);
  if (sqrMag < Mathf::Epsilon) return zero;
  // Dividing by the squared length means onNormal need not be unit length. For a near-zero normal,
  // Project gives zero and ProjectOnPlane returns its vector unchanged.
  return onNormal * (Dot(vector, onNormal) / sqrMag);
}
Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) { return vector - Project(vector, planeNormal); }
Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  // inNormal must be unit length, as it is not normalised here: (1,-1,0) against up has dot -1 and
  // becomes (1,1,0).
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}
Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  float sqr = vector.sqrMagnitude();
  // Comparing squares saves the root for vectors already short enough; (3,4,0) limited to 2
  // becomes (1.2, 1.6, 0).
  if (sqr > maxLength * maxLength) return vector / std::sqrt(sqr) * maxLength;
  return vector;
}
Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

namespace {
// Some axis perpendicular to a unit vector, for half turns between opposite directions.
Vector3 AnyPerpendicular(Vector3 dir) {
  Vector3 axis = Vector3::Cross(Vector3::right, dir);
  // The cross product with right vanishes when dir lies along the x axis; up is then perpendicular
  // to it.
  if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, dir);
  return axis.normalized();
}

// Rotates unit `dirA` toward unit `dirB` by fraction t of the angle between them.
Vector3 RotateDirection(Vector3 dirA, Vector3 dirB, float angleRadians, float t) {
  Vector3 axis = Vector3::Cross(dirA, dirB);
  // Opposite directions have no cross product to define the turning plane, so any perpendicular
  // axis serves.
  if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(dirA);
  return Quaternion::AngleAxis(angleRadians * t * Mathf::Rad2Deg, axis) * dirA;
}
}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  float ma = a.magnitude(), mb = b.magnitude();
  // A near-zero vector has no usable direction, so the blend is linear.
  if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 dirA = a / ma, dirB = b / mb;
  float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
  // From (2,0,0) to (0,4,0) at t 0.5, the length is 3 and the direction is turned 45 degrees,
  // giving about (2.12, 2.12, 0).
  float length = ma + (mb - ma) * t;
  if (angle < 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
  return RotateDirection(dirA, dirB, angle, t) * length;
}
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  float ma = current.magnitude(), mb = target.magnitude();
  if (ma < 1e-6f || mb < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  Vector3 dirA = current / ma, dirB = target / mb;
  float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
  float length = Mathf::MoveTowards(ma, mb, maxMagnitudeDelta);
  if (angle < 1e-6f) return dirB * length;
  // The cap at 1 stops the turn at target's direction; angle is at least 1e-6 here, so the
  // division is sound.
  float t = Mathf::Min(1.0f, maxRadiansDelta / angle);
  return RotateDirection(dirA, dirB, angle, t) * length;
}
void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  // The normal is settled first and keeps its direction; the tangent is then bent to fit it.
  normal = normal.normalized();
  if (normal == zero) normal = right;
  tangent = ProjectOnPlane(tangent, normal).normalized();
  if (tangent == zero) tangent = AnyPerpendicular(normal);
}
void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
  OrthoNormalize(normal, tangent);
  // Normal and tangent are already perpendicular, so removing the tangent part does not bring back
  // any of the normal part.
  binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).normalized();
  if (binormal == zero) binormal = Cross(normal, tangent).normalized();
}
