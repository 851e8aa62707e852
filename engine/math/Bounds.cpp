/*
 * Answers containment, overlap, ray and distance questions about a box held as centre and half
 * size. The queries first turn it into its two corners and then work axis by axis. Growing to fit
 * a point goes back through SetMinMax, and fitting another box means fitting its two opposite
 * corners.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}
bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}
void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
void Bounds::Encapsulate(const Bounds& bounds) {
  Encapsulate(bounds.center - bounds.extents);
  Encapsulate(bounds.center + bounds.extents);
}
// Half goes to each extent because an extent covers one side only: Expand(2) takes a size of 4 to
// 6.
void Bounds::Expand(float amount) {
  float half = amount * 0.5f;
  extents += Vector3(half, half, half);
}
void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }
bool Bounds::Intersects(const Bounds& b) const {
  Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
  return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
}
bool Bounds::IntersectRay(const Ray& ray) const {
  float distance;
  return IntersectRay(ray, distance);
}
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 lo = min(), hi = max(), o = ray.origin, d = ray.direction();
  float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, and dividing by zero could give
    // NaN, so only the origin's position decides.
    if (d[i] == 0.0f) {
      if (o[i] < lo[i] || o[i] > hi[i]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = Mathf::Max(tmin, t1);
    tmax = Mathf::Min(tmax, t2);
  }
  // Misses when the per-axis intervals share no stretch, or when the box lies wholly behind the
  // origin.
  if (tmax < Mathf::Max(tmin, 0.0f)) {
    distance = 0.0f;
    return false;
  }
  // For a box spanning -1..1, a ray from z = -5 along +z has the interval 4..6 and reports 4.
  distance = tmin;
  return true;
}
Vector3 Bounds::ClosestPoint(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}
float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
