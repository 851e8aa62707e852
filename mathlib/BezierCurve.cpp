/*
 * Evaluates a cubic curve from four points and measures along it. Length integrates the speed,
 * which is the magnitude of Derivative, or sums chords, and GetTimeAtDistance inverts the integral
 * to find a time. DivideCurveIntoEqualSegments turns equal steps of distance into points that way.
 * The public getters clamp t to 0..1, while the private helpers accept times outside it, which the
 * time search may pass through.
 */
#include "mathlib/BezierCurve.h"

#include <cmath>

#include "engine/base/LibraryError.h"
#include "engine/math/Mathf.h"
#include "mathlib/VectorExtensions.h"

BezierCurve::BezierCurve(Vector3 startPoint, Vector3 startControlPoint, Vector3 endPoint, Vector3 endControlPoint)
    : StartPoint(startPoint),
      StartControlPoint(startControlPoint),
      EndControlPoint(endControlPoint),
      EndPoint(endPoint) {}

BezierCurve::BezierCurve(Vector3 startPoint, Vector3 endPoint, Vector3 normal, float perpendicularOffset,
                         float parallelOffset)
    : StartPoint(startPoint), EndPoint(endPoint) {
  Vector3 d = VectorExtensions::To(startPoint, endPoint).normalized();
  // The length of p scales perpendicularOffset, so a unit normal at right angles to d applies it
  // exactly. With d (1,0,0), normal (0,0,1), ends (0,0,0) and (10,0,0) and offsets 2 and 3, p is
  // (0,-1,0) and the control points are (3,-2,0) and (7,2,0).
  Vector3 p = Vector3::Cross(d, normal);
  StartControlPoint = startPoint + p * perpendicularOffset + d * parallelOffset;
  EndControlPoint = endPoint - p * perpendicularOffset - d * parallelOffset;
}

// de Casteljau.
Vector3 BezierCurve::Position(float t) const {
  float u = 1.0f - t;
  Vector3 a = u * StartPoint + t * StartControlPoint;
  Vector3 b = u * StartControlPoint + t * EndControlPoint;
  Vector3 c = u * EndControlPoint + t * EndPoint;
  Vector3 d = u * a + t * b;
  Vector3 e = u * b + t * c;
  return u * d + t * e;
}
Vector3 BezierCurve::Derivative(float t) const {
  Vector3 p0 = StartPoint, p1 = StartControlPoint, p2 = EndControlPoint, p3 = EndPoint;
  // Runs from 3(p1 - p0) at t = 0 to 3(p3 - p2) at t = 1.
  return 3.0f * (p1 - p0) + 6.0f * t * (p0 - 2.0f * p1 + p2) + 3.0f * t * t * (p3 - 3.0f * p2 + 3.0f * p1 - p0);
}

Vector3 BezierCurve::GetPosition(float t) const { return Position(Mathf::Clamp01(t)); }
Vector3 BezierCurve::GetDirection(float t) const { return Derivative(Mathf::Clamp01(t)).normalized(); }

float BezierCurve::Length(float t0, float t1, int n, bool highAccuracy) const {
  if (highAccuracy) {
    // Simpson's rule takes intervals in pairs, so an odd count is raised by one: 5 becomes 6.
    if (n > 0 && n % 2 == 1) ++n;
    float h = (t1 - t0) / static_cast<float>(n);
    float f0 = Integrand(t0), fn = Integrand(t1);
    if (n < 2) return h / 3.0f * (f0 + fn);
    float s1 = 0.0f, s2 = 0.0f;
    for (int i = 1; i < n; i += 2) s1 += Integrand(t0 + h * static_cast<float>(i));
    for (int i = 2; i < n; i += 2) s2 += Integrand(t0 + h * static_cast<float>(i));
    return h / 3.0f * (f0 + fn + 4.0f * s1 + 2.0f * s2);
  }
  if (n < 1) return 0.0f;
  float length = 0.0f;
  Vector3 previous = GetPosition(t0);
  for (int i = 1; i <= n; ++i) {
    Vector3 next = GetPosition(t0 + (t1 - t0) / static_cast<float>(n) * static_cast<float>(i));
    length += Vector3::Distance(previous, next);
    previous = next;
  }
  return length;
}

float BezierCurve::EstimateLength(int numIntervals, bool highAccuracy) const {
  return Length(0.0f, 1.0f, numIntervals, highAccuracy);
}
float BezierCurve::GetTimeAtDistance(float distance) const {
  return GetTimeAtDistance(distance, EstimateLength(10, true));
}
// Newton's method on the arc length.
float BezierCurve::GetTimeAtDistance(float distance, float totalLength) const {
  float t = distance / totalLength;
  for (int i = 0; i < 1001; ++i) {
    // The slope of the arc length at t is the speed there, so the length error divided by it is
    // the Newton step; totalLength only seeds the first guess.
    float next = t - (Length(0.0f, t, 10, true) - distance) / Integrand(t);
    if (std::fabs(next - t) < 0.001f) return t;
    t = next;
  }
  return t;
}

std::vector<Line3> BezierCurve::DivideCurveIntoEqualSegments(int numSegments) const {
  if (numSegments < 0)
    throw LibraryError("Arithmetic operation resulted in an overflow.", LibraryError::Kind::ArgumentOutOfRange,
                       "numSegments");
  // Measured once, with the same ten-interval rule as the search, so the last distance lands near
  // t = 1. Zero segments skip the loop and give an empty list.
  float total = EstimateLength(10, true);
  float step = total / static_cast<float>(numSegments);
  std::vector<Line3> segments;
  Vector3 start = StartPoint;
  float distance = 0.0f;
  for (int i = 0; i < numSegments; ++i) {
    distance += step;
    Vector3 end = GetPosition(GetTimeAtDistance(distance, total));
    segments.emplace_back(start, end);
    start = end;
  }
  return segments;
}
