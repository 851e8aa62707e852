// The geometric half of MathUtils: triangles, hyperbolic functions, circles, catenaries, projections
// and intersection tests.
#include <cmath>

#include "engine/math/Mathf.h"
#include "mathlib/MathUtils.h"
#include "mathlib/PlaneExtensions.h"
#include "mathlib/QuaternionExtensions.h"
#include "mathlib/VectorExtensions.h"

namespace MathUtils {
namespace {
// Degrees to radians. The triangle, circle and Euler functions take or return degrees; the
// hyperbolic and reciprocal functions convert nothing, and VectorAngleSigned, VectorPlaneAngle and
// DotProductAngle return radians.
constexpr float k = 0.017453292f;
constexpr float kToDegrees = 57.29578f;
}  // namespace

// In this group the angle is the one facing the opposite side of a right triangle: a hypotenuse of
// 10 at 30 degrees gives an opposite side of 5.
float OppositeFromHypotenuseAndAngle(float hypotenuse, float degrees) { return std::sin(degrees * k) * hypotenuse; }
float OppositeFromAdjacentAndAngle(float adjacent, float degrees) { return std::tan(degrees * k) * adjacent; }
float AdjacentFromHypotenuseAndAngle(float hypotenuse, float degrees) { return std::cos(degrees * k) * hypotenuse; }
// At 0 degrees the tangent is 0, so a positive opposite side gives infinity.
float AdjacentFromOppositeAndAngle(float opposite, float degrees) { return opposite / std::tan(degrees * k); }
float HypotenuseFromOppositeAndAdjacent(float opposite, float adjacent) {
  return std::sqrt(adjacent * adjacent + opposite * opposite);
}
float HypotenuseFromOppositeAndAngle(float opposite, float degrees) { return opposite / std::sin(degrees * k); }
float HypotenuseFromAdjacentAndAngle(float adjacent, float degrees) { return adjacent / std::cos(degrees * k); }
// The ratio must lie in [-1, 1], or asin returns NaN; 5 over 10 gives 30 degrees.
float AngleFromOppositeAndHypotenuse(float opposite, float hypotenuse) {
  return std::asin(opposite / hypotenuse) * kToDegrees;
}
float AngleFromAdjacentAndHypotenuse(float adjacent, float hypotenuse) {
  return std::acos(adjacent / hypotenuse) * kToDegrees;
}
// The one-argument atan answers within -90 to 90 degrees and can't tell quadrants apart: (-1, -1)
// gives 45 just as (1, 1) does. A zero adjacent side with a positive opposite one divides to
// infinity and gives 90.
float AngleFromOppositeAndAdjacent(float opposite, float adjacent) {
  return std::atan(opposite / adjacent) * kToDegrees;
}

float SinH(float x) { return (std::exp(x) - std::exp(-x)) * 0.5f; }
float CosH(float x) { return (std::exp(x) + std::exp(-x)) * 0.5f; }
// sinh over cosh with both multiplied by e^x, which leaves a single exponential, e^(2x).
float TanH(float x) { return (std::exp(2.0f * x) - 1.0f) / (std::exp(2.0f * x) + 1.0f); }
float Sec(float x) { return 1.0f / std::cos(x); }
float Cot(float x) { return 1.0f / std::tan(x); }
float Cosec(float x) { return 1.0f / std::sin(x); }
float SecH(float x) { return 1.0f / CosH(x); }
float CotH(float x) { return 1.0f / TanH(x); }
float CosecH(float x) { return 1.0f / SinH(x); }
float ASinH(float x) { return std::log(x + std::sqrt(1.0f + x * x)); }
// Real for x of at least 1, where it starts at 0; a smaller x makes the root or the logarithm NaN.
float ACosH(float x) { return std::log(x + std::sqrt(x * x - 1.0f)); }
float ATanH(float x) { return 0.5f * std::log((1.0f / x + 1.0f) / (1.0f / x - 1.0f)); }
float ASec(float x) { return std::log((std::sqrt(1.0f - x * x) + 1.0f) / x); }
float ACot(float x) { return 0.5f * std::log((x + 1.0f) / (x - 1.0f)); }
float ACosec(float x) { return std::log((1.0f + Mathf::Sign(x) * std::sqrt(1.0f + x * x)) / x); }
// The inverse hyperbolic cosine of 1/x, so x must lie in (0, 1].
float ASecH(float x) {
  float y = 1.0f / x;
  return std::log(y + std::sqrt(y * y - 1.0f));
}
float ACotH(float x) {
  float y = 1.0f / (1.0f / x);
  return 0.5f * std::log((y + 1.0f) / (y - 1.0f));
}
// The inverse hyperbolic sine of 1/x, defined for x other than 0.
float ACosecH(float x) {
  float y = 1.0f / x;
  return std::log(y + std::sqrt(1.0f + y * y));
}

// The circle lies in the XY plane and starts at +Y, turning towards +X: angle 0 gives center + (0,
// radius, 0), 90 gives center + (radius, 0, 0).
Vector3 GetPointOnCircle(Vector3 center, float radius, float angle) {
  return center + Vector3(std::sin(angle * k) * radius, std::cos(angle * k) * radius, 0.0f);
}
Vector3 GetPointOnCircle(Vector3 center, float radius, Vector3 normal, float angle) {
  // Takes local Z onto the normal, so the XY circle built below ends up perpendicular to it.
  Quaternion l = Quaternion::LookRotation(normal, Vector3::up);
  return center + l * Vector3(std::sin(angle * k) * radius, std::cos(angle * k) * radius, 0.0f);
}
Vector3 GetPointOnUnitCircle(float angle, Vector3 normal) {
  Quaternion l = Quaternion::LookRotation(normal, Vector3::up);
  return l * Vector3(std::sin(angle * k), 0.0f, std::cos(angle * k));
}
Vector3 GetEulerDirection(Vector3 eulerAngles) {
  return GetEulerDirection(eulerAngles.x, eulerAngles.y, eulerAngles.z);
}
// eulerX lifts the direction towards Z and eulerY turns it in the XY plane: (0, 0) gives +X, (0,
// 90) gives +Y and (90, 0) gives +Z. The third angle has no effect.
Vector3 GetEulerDirection(float eulerX, float eulerY, float /*eulerZ*/) {
  float x = eulerX * k, y = eulerY * k;
  return Vector3(std::cos(y) * std::cos(x), std::sin(y) * std::cos(x), std::sin(x)).normalized();
}
Vector3 GetOrbitalPosition(Vector3 focalPoint, float distance, float horizontalAngle, float verticalAngle) {
  // The clamp stops the orbit at the poles; past 90 degrees it would come down on the far side
  // with the view flipped.
  Quaternion r = Quaternion::Euler(Mathf::Clamp(verticalAngle, -90.0f, 90.0f), horizontalAngle, 0.0f);
  return focalPoint + r * Vector3(0.0f, 0.0f, -distance);
}
Vector3 ClampVectorToDirection(Vector3 vector, Vector3 clampDirection, float maxAngleDifference) {
  float a = Vector3::Angle(vector, clampDirection);
  if (a <= maxAngleDifference) return vector;
  Vector3 axis = Vector3::Cross(vector, clampDirection);
  // The axis turns vector towards clampDirection, so the negative angle turns clampDirection back
  // towards vector and stops at the limit. With 90 degrees between them and a limit of 30, the
  // result is 30 degrees from clampDirection and keeps the length of vector.
  Vector3 turned = Quaternion::AngleAxis(-maxAngleDifference, axis) * clampDirection;
  return turned.normalized() * vector.magnitude();
}
// The signed length of the projection. The length of direction doesn't matter: (3, 4, 0) along (2,
// 0, 0) is 5 * 0.6 = 3, and along (-2, 0, 0) it is -3.
float VectorMagnitudeInDirection(Vector3 vector, Vector3 direction) {
  return vector.magnitude() * Vector3::Dot(direction.normalized(), vector.normalized());
}
Quaternion LookRotationExtended(Vector3 forward, Vector3 up, Vector3 worldForward, Vector3 worldUp) {
  // The right-hand factor acts first: it undoes the world frame, then the left one applies the
  // wanted frame, so worldForward lands on forward.
  return Quaternion::LookRotation(forward, up) * Quaternion::Inverse(Quaternion::LookRotation(worldForward, worldUp));
}
// Splits the rotation that leads from a to b into a twist about twistAxis and the remaining swing,
// and slerps both from the identity by the same t. The result is relative to a: t = 0 gives the
// identity.
Quaternion Sterp(Quaternion a, Quaternion b, Vector3 twistAxis, float t) {
  Quaternion delta = b * Quaternion::Inverse(a);
  Vector3 r(delta.x, delta.y, delta.z);
  Quaternion swing, twist;
  if (r.sqrMagnitude() < ROUNDING_ERROR_TOLERENCE) {
    Vector3 u = delta * twistAxis;
    Vector3 axis = Vector3::Cross(twistAxis, u);
    swing = axis.sqrMagnitude() > ROUNDING_ERROR_TOLERENCE ? Quaternion::AngleAxis(Vector3::Angle(twistAxis, u), axis)
                                                           : Quaternion::identity;
    twist = Quaternion::AngleAxis(180.0f, twistAxis);
  } else {
    Vector3 p = Vector3::Project(r, twistAxis);
    // Keeping the part of the rotation axis along twistAxis, with the same w, and normalizing
    // leaves the twist alone.
    twist = QuaternionExtensions::Normalized(Quaternion(p.x, p.y, p.z, delta.w));
    swing = delta * Quaternion::Inverse(twist);
  }
  return Quaternion::Slerp(Quaternion::identity, twist, t) * Quaternion::Slerp(Quaternion::identity, swing, t);
}

// Samples a rope of the given length hanging between two points. The curve is solved in the
// vertical plane through both, with x as horizontal distance from start, and mapped back to 3D
// along dir. For a span of 8 at equal heights and a length of 10, r is 1.25, A about 1.18, a about
// 3.38 and the lowest point lies about 2.65 below the ends at x = 4.
void CalculateCatenaryPoints(Vector3 start, Vector3 end, float length, int segments, std::vector<Vector3>& points) {
  points.clear();
  // A rope shorter than the gap can't hang, so the result is the straight line.
  if (length < Vector3::Distance(start, end)) {
    points.push_back(start);
    points.push_back(end);
    return;
  }
  Vector3 horizontal(end.x - start.x, 0.0f, end.z - start.z);
  float h = horizontal.magnitude();
  Vector3 dir = horizontal.normalized();
  float x1 = 0.0f, y1 = start.y, x2 = h, y2 = end.y, v = y2 - y1;
  // The catenary condition is sinh(A) / A = r, where A is half the span over a. It has no closed
  // form, hence the upward search in steps of 0.001; sinh(A) / A grows with A, so the first hit is
  // the answer. A nearly taut rope skips the search and keeps A = 0.001.
  float r = std::sqrt(length * length - v * v) / h;
  float A = 0.001f;
  // Ends once sinh(A)/A reaches r; for an infinite r that is when it overflows (A about 89).
  if (r > 1.0000169f) {
    do {
      A += 0.001f;
    } while ((std::exp(A) - std::exp(-A)) * 0.5f / A < r);
  }
  float a = (h * 0.5f) / A;
  // p is the x of the lowest point and q the vertical shift that makes the curve pass through both
  // ends. At equal heights v is 0, the logarithm vanishes and p is half the span.
  float p = (x1 + x2 - a * std::log((length + v) / (length - v))) * 0.5f;
  float q = (y1 + y2 - length * CosH(A) / SinH(A)) * 0.5f;
  // The step divides the rope length, not the span, so slack lowers the number of samples: length
  // 10, span 8 and 5 segments step by 2, giving x = 0, 2, 4, 6 and then the end point.
  float step = length / static_cast<float>(segments > 1 ? segments : 1);
  for (float x = x1; x < x2; x += step) {
    float y = q + a * CosH((x - p) / a);
    points.emplace_back(start.x + x * dir.x, y, start.z + x * dir.z);
    if (!(step > 0.0f)) break;  // a zero or NaN step would never advance
  }
  // Added exactly rather than computed, since the loop stops short of x2.
  points.push_back(end);
}
std::vector<Vector3> CalculateCatenaryPoints(Vector3 start, Vector3 end, float length, int segments) {
  std::vector<Vector3> points;
  CalculateCatenaryPoints(start, end, length, segments, points);
  return points;
}

// Not clamped at the origin: a point behind it projects behind it, which ProjectPointOnLineSegment
// relies on to detect the -1 side. Needs a unit direction.
Vector3 ProjectPointOnRay(const Ray& ray, Vector3 point) {
  return ray.origin + Vector3::Dot(point - ray.origin, ray.direction()) * ray.direction();
}
// Returns -1 before or at the start, 0 within and 1 beyond the end. It compares distances from the
// start, so it expects a point already on the line: for a segment of length 4 along X, (3, 3, 0)
// is 4.24 away and counts as beyond.
int CheckPointRelativeToLineSegment(const Line3& line, Vector3 point) {
  Vector3 toPoint = point - line.Start(), segment = line.End() - line.Start();
  // Written as a negation so that a zero-length segment or NaN also yields -1.
  if (!(Vector3::Dot(toPoint, segment) > 0.0f)) return -1;
  if (toPoint.magnitude() <= segment.magnitude()) return 0;
  return 1;
}
Vector3 ProjectPointOnLineSegment(const Line3& line, Vector3 point) {
  Vector3 projected = ProjectPointOnRay(line.ToRay(), point);
  int side = CheckPointRelativeToLineSegment(line, projected);
  if (side == -1) return line.Start();
  if (side == 1) return line.End();
  return projected;
}
Vector3 ProjectPointOnPlane(const Plane& plane, Vector3 point) {
  // The plane is the set where normal · p + distance = 0, so with a unit normal s is the signed
  // height of the point above it.
  float s = Vector3::Dot(plane.normal, point) + plane.distance;
  return point + plane.normal.normalized() * -s;
}
Vector3 ProjectVectorOnPlane(const Plane& plane, Vector3 vector) {
  return vector - Vector3::Dot(plane.normal, vector) * plane.normal;
}
bool IsPointOnRay(Vector3 point, const Ray& ray) {
  // For a unit direction the cross product's length is the distance to the line, so the tolerance
  // here applies to a squared distance.
  return Vector3::Cross(ray.direction(), point - ray.origin).sqrMagnitude() < ROUNDING_ERROR_TOLERENCE;
}
float ShortestDistanceFromPointToRay(Vector3 point, const Ray& ray) {
  return Vector3::Cross(ray.direction(), point - ray.origin).magnitude();
}
// Within the library tolerance of the nearest point of the segment.
bool IsPointOnLineSegment(const Line3& line, Vector3 point) {
  return (point - ProjectPointOnLineSegment(line, point)).sqrMagnitude() < ROUNDING_ERROR_TOLERENCE;
}

// Normal × vectorA is vectorA turned a quarter round the normal when it lies in the plane, so the
// sign tells on which side of it vectorB lies.
float DotProductSigned(Vector3 vectorA, Vector3 vectorB, Vector3 normal) {
  return Vector3::Dot(Vector3::Cross(normal, vectorA), vectorB);
}
float VectorAngleSigned(Vector3 vectorA, Vector3 vectorB, Vector3 normal) {
  float angle = std::acos(Vector3::Dot(vectorA.normalized(), vectorB.normalized()));
  // Positive when the turn from A to B is counter to that from B to A as seen by the normal: X to
  // Y about +Z gives pi / 2, Y to X gives -pi / 2.
  return angle * Mathf::Sign(Vector3::Dot(Vector3::Cross(vectorA, vectorB), normal));
}
// A right angle minus the angle to the normal: 0 inside the plane, pi / 2 along the normal. Both
// inputs must have unit length.
float VectorPlaneAngle(Vector3 vector, const Plane& plane) {
  return 1.5707964f - std::acos(Vector3::Dot(plane.normal, vector));
}
float DotProductAngle(Vector3 vectorA, Vector3 vectorB) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos would return
  // NaN. The inputs aren't normalized here.
  return std::acos(Mathf::Clamp(Vector3::Dot(vectorA, vectorB), -1.0f, 1.0f));
}

bool CheckPlanePlaneIntersection(const Plane& planeA, const Plane& planeB, Ray& intersectingRay) {
  intersectingRay = Ray(Vector3::zero, Vector3::up);
  Vector3 lineDirection = Vector3::Cross(planeA.normal, planeB.normal);
  Vector3 inPlaneB = Vector3::Cross(planeB.normal, lineDirection);
  // Equals the squared length of lineDirection, so it falls to 0 as the planes become parallel.
  float denominator = Vector3::Dot(planeA.normal, inPlaneB);
  if (std::fabs(denominator) <= ROUNDING_ERROR_TOLERENCE) return false;
  Vector3 oA = PlaneExtensions::GetOrigin(planeA), oB = PlaneExtensions::GetOrigin(planeB);
  // Walks from plane B's origin, staying in B, until plane A is met. For A at x = 2 and B at y =
  // 3, inPlaneB is +X, s is 2 and the line starts at (2, 3, 0).
  float s = Vector3::Dot(oA - oB, planeA.normal) / denominator;
  intersectingRay = Ray(oB + s * inPlaneB, lineDirection);
  return true;
}
bool CheckRayPlaneIntersection(const Ray& ray, const Plane& plane, Vector3& intersectionPoint) {
  intersectionPoint = Vector3::zero;
  float denominator = Vector3::Dot(ray.direction(), plane.normal);
  // A ray parallel to the plane has no single meeting point, even if it lies inside it. A plane
  // behind the origin gives a negative s and still returns true.
  if (denominator == 0.0f) return false;
  float s = Vector3::Dot(PlaneExtensions::GetOrigin(plane) - ray.origin, plane.normal) / denominator;
  intersectionPoint = ray.origin + VectorExtensions::WithMagnitude(ray.direction(), s);
  return true;
}
bool CheckRayRayIntersection(const Ray& rayA, const Ray& rayB, Vector3& intersectionPoint) {
  intersectionPoint = Vector3::zero;
  Vector3 w = rayB.origin - rayA.origin;
  Vector3 c12 = Vector3::Cross(rayA.direction(), rayB.direction());
  Vector3 c32 = Vector3::Cross(w, rayB.direction());
  // Zero when both rays lie in one plane; skew rays are turned away here.
  float planarity = Vector3::Dot(w, c12);
  if (!(-ROUNDING_ERROR_TOLERENCE < planarity && planarity < ROUNDING_ERROR_TOLERENCE)) return false;
  float s = Vector3::Dot(c32, c12) / c12.sqrMagnitude();
  // Parallel rays have a zero c12, pass the planarity test and divide 0 by 0; the negated
  // comparison turns that NaN into false.
  if (!(s >= 0.0f && s <= 1.0f)) return false;
  intersectionPoint = rayA.origin + s * rayA.direction();
  return true;
}
bool CheckClosestPointsOnTwoRays(const Ray& rayA, const Ray& rayB, Vector3& closestPointOnRayA,
                                 Vector3& closestPointOnRayB) {
  closestPointOnRayA = Vector3::zero;
  closestPointOnRayB = Vector3::zero;
  Vector3 dA = rayA.direction(), dB = rayB.direction();
  float a = Vector3::Dot(dA, dA), b = Vector3::Dot(dA, dB), e = Vector3::Dot(dB, dB);
  // The squared length of dA × dB, which is 0 for parallel rays, where no single closest pair
  // exists.
  float d = a * e - b * b;
  if (d == 0.0f) return false;
  Vector3 r = rayA.origin - rayB.origin;
  float c = Vector3::Dot(dA, r), f = Vector3::Dot(dB, r);
  // Not clamped, so the points may lie behind the origins. Ray A from zero along X and ray B from
  // (2, 5, 1) along Z give s = 2 and t = -1, hence (2, 0, 0) and (2, 5, 0).
  float s = (b * f - c * e) / d, t = (a * f - c * b) / d;
  closestPointOnRayA = rayA.origin + s * dA;
  closestPointOnRayB = rayB.origin + t * dB;
  return true;
}
// Solves p + t * r = q + u * s and accepts t and u in [0, 1], so touching end points count. For a
// collinear hit it returns true while intersectionPoint stays zero.
bool LineSegementsIntersect(const Line2& lineA, const Line2& lineB, Vector2& intersectionPoint,
                            bool considerCollinearOverlapAsIntersection) {
  using VectorExtensions::Cross;
  intersectionPoint = Vector2::zero;
  Vector2 p = lineA.Start(), r = lineA.End() - p, q = lineB.Start(), s = lineB.End() - q;
  float rxs = Cross(r, s), qpxr = Cross(q - p, r);
  bool rxsZero = Mathf::Approximately(rxs, 0.0f), qpxrZero = Mathf::Approximately(qpxr, 0.0f);
  if (rxsZero && qpxrZero) {
    if (!considerCollinearOverlapAsIntersection) return false;
    float qpr = Vector2::Dot(q - p, r);
    if (0.0f <= qpr && qpr <= Vector2::Dot(r, r)) return true;
    float pqs = Vector2::Dot(p - q, s);
    return 0.0f <= pqs && pqs <= Vector2::Dot(s, s);
  }
  // Parallel but not collinear; leaving here also keeps rxs from dividing by zero.
  if (rxsZero) return false;
  // For (0,0)-(4,4) and (0,4)-(4,0), rxs is -32 and both numerators are -16, so t = u = 0.5 and
  // the point is (2, 2).
  float t = Cross(q - p, s) / rxs, u = Cross(q - p, r) / rxs;
  if (0.0f <= t && t <= 1.0f && 0.0f <= u && u <= 1.0f) {
    intersectionPoint = p + t * r;
    return true;
  }
  return false;
}
bool LineSegementsIntersect(const Line2& lineA, const Line2& lineB, bool considerCollinearOverlapAsIntersection) {
  Vector2 point;
  return LineSegementsIntersect(lineA, lineB, point, considerCollinearOverlapAsIntersection);
}
}  // namespace MathUtils
