#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "mathlib/Line3.h"

// A cubic curve with arc-length estimation and division into equal lengths. Meant for occasional
// layout work: each time search runs a Simpson integral per Newton step.
class BezierCurve {
 public:
  Vector3 StartPoint;
  Vector3 StartControlPoint;
  Vector3 EndControlPoint;
  Vector3 EndPoint;

  BezierCurve() = default;
  // Note the order: the end point comes before the end control point.
  BezierCurve(Vector3 startPoint, Vector3 startControlPoint, Vector3 endPoint, Vector3 endControlPoint);
  // Control points on opposite sides of the chord: an S-shaped curve symmetric about its midpoint.
  BezierCurve(Vector3 startPoint, Vector3 endPoint, Vector3 normal, float perpendicularOffset, float parallelOffset);
  virtual ~BezierCurve() = default;

  Vector3 GetPosition(float t) const;
  Vector3 GetDirection(float t) const;
  float EstimateLength(int numIntervals = 10, bool highAccuracy = true) const;
  float GetTimeAtDistance(float distance) const;
  // Not clamped: a distance beyond the curve gives a time beyond 1.
  float GetTimeAtDistance(float distance, float totalLength) const;
  std::vector<Line3> DivideCurveIntoEqualSegments(int numSegments) const;

 private:
  Vector3 Position(float t) const;
  Vector3 Derivative(float t) const;
  float Integrand(float t) const { return Derivative(t).magnitude(); }
  float Length(float t0, float t1, int numIntervals, bool highAccuracy) const;
};
