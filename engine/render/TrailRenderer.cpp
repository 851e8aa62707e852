/*
 * Turns the recent path of an object into a ribbon that faces the camera. Enabling a trail puts it
 * in a registry that UpdateAll walks, and Step then drops old points and records the object's
 * position. CollectDraws rebuilds the ribbon for the camera it is given, from those points and the
 * time of the last step, so a trail that isn't stepped doesn't age.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/detail/DrawList.h"
#include "engine/scene/Transform.h"

CO_REGISTER(TrailRenderer, Renderer) {}

namespace {
std::vector<TrailRenderer*>& Registry() {
  static std::vector<TrailRenderer*> r;
  return r;
}
std::shared_ptr<Material> TrailMaterial() { return Material::SharedTransparentUnlit("Default-Trail"); }
}  // namespace

TrailRenderer::TrailRenderer() {
  SetSharedMaterial(TrailMaterial());
  SetShadowCastingMode(ShadowCastingMode::Off);
}

// Takes the trail out of the registry, so UpdateAll can't reach a destroyed object.
TrailRenderer::~TrailRenderer() { OnDisable(); }

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  auto& r = Registry();
  // One entry per trail, so enabling twice doesn't step it twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero;
  return _points[static_cast<size_t>(index)].position;
}

void TrailRenderer::Step(float now) {
  _now = now;
  // With time 5 and now 12, a point stamped 6.9 goes and one stamped 7 stays. This runs before the
  // emitting test, so a trail that has stopped emitting still drains.
  _points.erase(std::remove_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.time > time; }),
                _points.end());
  if (!emitting) return;
  Vector3 here = transform()->position();
  if (_points.empty() || (here - _points.back().position).magnitude() >= minVertexDistance)
    _points.push_back({here, now});
}

void TrailRenderer::UpdateAll(float now) {
  // Walks a copy, so a registry change during a step can't break the loop.
  std::vector<TrailRenderer*> trails = Registry();
  for (TrailRenderer* t : trails)
    if (t->IsAlive()) t->Step(now);
}

Bounds TrailRenderer::bounds() const {
  Bounds b(transform()->position(), Vector3::zero);
  for (const Point& p : _points) b.Encapsulate(p.position);
  if (!_points.empty()) b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return b;
}

void TrailRenderer::CollectDraws(DrawList& out, const Camera& camera) {
  Material* mat = MaterialAt(0);
  if (!mat) return;
  // The head follows the object between recorded points.
  std::vector<Point> pts = _points;
  if (emitting) {
    Vector3 here = transform()->position();
    // 1e-10 is a squared distance, about 1e-5 units. A closer head would make a last segment of
    // almost no length, with no usable direction.
    if (pts.empty() || (here - pts.back().position).sqrMagnitude() > 1e-10f) pts.push_back({here, _now});
  }
  // Two points are also what makes pts[i - 1] valid for the last point below.
  if (pts.size() < 2) return;
  Vector3 eye = camera.transform()->position();
  FrameGeometry g;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; i++) {
    // Tail is index 0; t runs 0 at the head to 1 at the tail.
    float t = time > 0 ? std::clamp((_now - pts[i].time) / time, 0.0f, 1.0f) : 0.0f;
    Vector3 along = (i + 1 < n ? pts[i + 1].position - pts[i].position : pts[i].position - pts[i - 1].position);
    // At right angles to both the path and the line of sight, which turns the flat side to the
    // eye.
    Vector3 side = Vector3::Cross(along, eye - pts[i].position).normalized();
    // Half the width, as it goes to both sides: widths 1 to 0 at t 0.5 give 0.25.
    float w = (startWidth + (endWidth - startWidth) * t) * widthMultiplier * 0.5f;
    Color c = colorGradient.Evaluate(t);
    Vector3 normal = (eye - pts[i].position).normalized();
    g.vertices.push_back({pts[i].position - side * w, normal, c, {t, 0}});
    g.vertices.push_back({pts[i].position + side * w, normal, c, {t, 1}});
    if (i + 1 < n) {
      uint32_t a = static_cast<uint32_t>(i * 2);
      // Two triangles join this pair of vertices to the next: for i = 0, 0-1-3 and 0-3-2.
      g.indices.insert(g.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  DrawItem d;
  d.geometry = out.AddGeometry(std::move(g));
  d.material = mat;
  d.castShadows = false;
  d.receiveShadows = false;
  d.sortPoint = transform()->position();
  d.sortingOrder = sortingOrder();
  out.items.push_back(d);
}

void TrailRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("time", time);
  v.Field("startWidth", startWidth);
  v.Field("endWidth", endWidth);
  v.Field("widthMultiplier", widthMultiplier);
  v.Field("minVertexDistance", minVertexDistance);
  v.Field("colorGradient", colorGradient);
  v.Field("emitting", emitting);
}
