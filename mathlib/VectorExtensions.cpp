/*
 * Rounds, clamps, snaps, rotates and measures vectors, and passes the ray, segment and plane tests
 * on to MathUtils. Plane angles run in two senses: the Vector2 Angle grows anticlockwise from up
 * and feeds the cardinal conversions, while the Vector3 angles grow clockwise through one shared
 * helper. Snapping works in radians on atan2(x, y), whose swapped arguments put zero at up.
 */
#include "mathlib/VectorExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "mathlib/MathUtils.h"

namespace VectorExtensions {
namespace {
float ToFloat(int i) { return static_cast<float>(i); }

// Clockwise plane angle of the pair (a, b) from (0, 1).
float ClockwiseAngle(float a, float b) {
  float s = std::sqrt(1.0f * (a * a + b * b));
  float u = 0.0f;
  // A near-zero vector skips the division and counts as 0 degrees. The clamp stops rounding error
  // in b / s from taking acos out of its domain and into NaN.
  if (!(s < 1e-15f)) u = std::acos(Mathf::Clamp(b / s, -1.0f, 1.0f)) * 57.29578f;
  // acos covers only 0 to 180, so the other half is mirrored: (1, 0) gives 90 and (-1, 0) gives
  // 360 - 90 = 270.
  return a >= 0.0f ? u : 360.0f - u;
}
}  // namespace

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
  // A NaN component fails both comparisons and passes through unchanged.
  auto c = [](float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); };
  return {c(v.x, min.x, max.x), c(v.y, min.y, max.y), c(v.z, min.z, max.z)};
}
Vector3 WithMagnitude(Vector3 v, float length) { return v.normalized() * length; }
bool HasNaNComponent(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

Vector2 Rounded(Vector2 v) { return {ToFloat(Mathf::RoundToInt(v.x)), ToFloat(Mathf::RoundToInt(v.y))}; }
Vector3 Rounded(Vector3 v) {
  return {ToFloat(Mathf::RoundToInt(v.x)), ToFloat(Mathf::RoundToInt(v.y)), ToFloat(Mathf::RoundToInt(v.z))};
}
Vector2 Floored(Vector2 v) { return {ToFloat(Mathf::FloorToInt(v.x)), ToFloat(Mathf::FloorToInt(v.y))}; }
Vector3 Floored(Vector3 v) {
  return {ToFloat(Mathf::FloorToInt(v.x)), ToFloat(Mathf::FloorToInt(v.y)), ToFloat(Mathf::FloorToInt(v.z))};
}
Vector2 RoundedToInterval(Vector2 v, float interval) {
  return {MathUtils::RoundToNearest(v.x, interval), MathUtils::RoundToNearest(v.y, interval)};
}
Vector3 RoundedToInterval(Vector3 v, float interval) {
  return {MathUtils::RoundToNearest(v.x, interval), MathUtils::RoundToNearest(v.y, interval),
          MathUtils::RoundToNearest(v.z, interval)};
}

float Angle(Vector2 v) {
  // The negative factor turns the clockwise atan2(x, y) anticlockwise: (-1, 0) gives 90, while (1,
  // 0) gives -90 and is lifted to 270 below.
  float a = std::atan2(v.x, v.y) * -57.29578f;
  if (v.x >= 0.0f) a += 360.0f;
  return a;
}
Cardinal4 ToCardinal4(Vector2 v) {
  // Both 0 and 360 reach the default case, so directions just either side of up agree: (1, 10) has
  // an angle near 354, which rounds to 360 and gives Up.
  switch (MathUtils::RoundToNearest(Mathf::RoundToInt(Angle(v)), 90)) {
    case 90: return Cardinal4::Left;
    case 180: return Cardinal4::Down;
    case 270: return Cardinal4::Right;
    default: return Cardinal4::Up;
  }
}
Cardinal8 ToCardinal8(Vector2 v) {
  switch (MathUtils::RoundToNearest(Mathf::RoundToInt(Angle(v)), 45)) {
    case 45: return Cardinal8::NorthWest;
    case 90: return Cardinal8::West;
    case 135: return Cardinal8::SouthWest;
    case 180: return Cardinal8::South;
    case 225: return Cardinal8::SouthEast;
    case 270: return Cardinal8::East;
    case 315: return Cardinal8::NorthEast;
    default: return Cardinal8::North;
  }
}
Vector2 SnapToCardinal4(Vector2 d) {
  // The step is a quarter turn: (3, 1) lies at about 1.249 radians, snaps to 1.5708 and comes out
  // as (1, 0) up to rounding.
  float t = MathUtils::RoundToNearest(std::atan2(d.x, d.y), 1.5707964f);
  return Vector2(std::sin(t), std::cos(t)).normalized();
}
Vector2 SnapToCardinal8(Vector2 d) {
  float t = MathUtils::RoundToNearest(std::atan2(d.x, d.y), 0.7853982f);
  return Vector2(std::sin(t), std::cos(t)).normalized();
}
Vector2 Rotated(Vector2 v, float angle) {
  // Negating the angle makes the standard anticlockwise formula turn clockwise: (0, 1) by 90 has c
  // = 0 and s = -1 and becomes (1, 0).
  float r = (0.0f - angle) * 0.017453292f;
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, c * v.y + s * v.x};
}
float Angle(Vector3 v) { return ClockwiseAngle(v.x, v.y); }
float AngleXZ(Vector3 v) { return ClockwiseAngle(v.x, v.z); }

Vector3 ProjectedOnRay(Vector3 point, const Ray& ray) { return MathUtils::ProjectPointOnRay(ray, point); }
Vector3 ProjectedOnLineSegment(Vector3 point, const Line3& line) {
  return MathUtils::ProjectPointOnLineSegment(line, point);
}
bool IsOnLineSegment(Vector3 point, const Line3& line) { return MathUtils::IsPointOnLineSegment(line, point); }
bool IsOnRay(Vector3 point, const Ray& ray) { return MathUtils::IsPointOnRay(point, ray); }
float DistanceToRay(Vector3 point, const Ray& ray) { return MathUtils::ShortestDistanceFromPointToRay(point, ray); }
float AngleWithPlane(Vector3 vector, const Plane& plane) { return MathUtils::VectorPlaneAngle(vector, plane); }
}  // namespace VectorExtensions
