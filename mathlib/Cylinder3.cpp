/*
 * Builds cylinders and answers containment, distance and closest-point queries. Each query first
 * calls Frame, which reduces the point to an offset along the axis and a distance from it.
 * Comparing those two with the half length and the radius then turns the solid into a rectangle
 * problem.
 */
#include "mathlib/Cylinder3.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "mathlib/MathUtils.h"

Cylinder3::Cylinder3(Vector3 center, Quaternion rotation, float length, float radius)
    : _center(center), _rotation(rotation), _length(std::fabs(length)), _radius(std::fabs(radius)) {}
Cylinder3::Cylinder3(Vector3 startPoint, Vector3 endPoint, float radius)
    : _center((startPoint + endPoint) * 0.5f),
      _rotation(Quaternion::LookRotation(endPoint - startPoint, Vector3::up)),
      _length(Vector3::Distance(startPoint, endPoint)),
      _radius(std::fabs(radius)) {}
// Direction is used at its given length for the centre, so it must be a unit vector for startPoint
// to lie on the end face.
Cylinder3::Cylinder3(Vector3 startPoint, Vector3 direction, float length, float radius)
    : _center(startPoint + direction * std::fabs(length) * 0.5f),
      _rotation(Quaternion::LookRotation(direction)),
      _length(std::fabs(length)),
      _radius(std::fabs(radius)) {}

namespace {
// Both numbers are magnitudes, so the two ends of the cylinder fold into one case.
struct AxisFrame {
  Vector3 q;  // foot of the perpendicular on the axis line
  float a;    // axial offset from the centre
  float r;    // radial distance
};
AxisFrame Frame(const Cylinder3& c, Vector3 point) {
  Vector3 q = MathUtils::ProjectPointOnRay(Ray(c._center, c._rotation * Vector3::forward), point);
  return {q, (q - c._center).magnitude(), (point - q).magnitude()};
}
}  // namespace

bool Cylinder3::Contains(Vector3 point) const {
  AxisFrame f = Frame(*this, point);
  float h = _length / 2.0f;
  return f.a * f.a < h * h && f.r * f.r < _radius * _radius;
}
float Cylinder3::DistanceTo(Vector3 point) const {
  AxisFrame f = Frame(*this, point);
  float h = _length / 2.0f;
  if (f.a * f.a < h * h) return f.r < _radius ? 0.0f : f.r - _radius;
  // Past an end, e is the axial excess. Within the radius it is the whole distance; otherwise the
  // nearest point is on the rim. With length 4, radius 1 and a point at a = 5, r = 5, the excesses
  // 3 and 4 give 5.
  float e = f.a - h;
  if (f.r < _radius) return e;
  float dr = f.r - _radius;
  return std::sqrt(dr * dr + e * e);
}
Vector3 Cylinder3::ClosestPoint(Vector3 point) const {
  AxisFrame f = Frame(*this, point);
  float h = _length / 2.0f;
  bool inRadius = f.r * f.r < _radius * _radius;
  if (f.a * f.a < h * h) return inRadius ? point : f.q + (point - f.q).normalized() * _radius;
  // The direction to the foot point picks the nearer end face, and c is its centre. A point within
  // the radius keeps its radial offset and lands on the flat face; one further out lands on the
  // rim.
  Vector3 c = _center + (f.q - _center).normalized() * h;
  return inRadius ? c + (point - f.q) : c + (point - f.q).normalized() * _radius;
}
