/*
 * Works out a rectangle from anchors, pivot and sizeDelta and writes the matching position to the
 * Transform. A changed value leads to ApplyLayout, which walks down the children, while rect()
 * asks upward through the parents for their size. A root takes its size from _rootSize and leaves
 * its own position alone.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(RectTransform, Component) {}

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
// Anchors and pivots must be numbers; a NaN is logged once and read as the centre.
Vector2 Clean(Vector2 v, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y)) return v;
  // One flag serves anchors and pivots, so only the first bad value of either is logged.
  static bool warned = false;
  if (!warned) Debug::LogWarning(std::string("ui: a ") + what + " is not a number; using 0.5");
  warned = true;
  return Vector2(Finite(v.x, 0.5f), Finite(v.y, 0.5f));
}
}  // namespace

void RectTransform::Awake() { ApplyLayout(); }

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  return p ? p->size() : Vector2(0, 0);
}

Rect RectTransform::rect() const {
  // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -20 give 780; with a pivot of 0.5
  // the rectangle then starts at -390.
  Vector2 s = _isRoot ? _rootSize : ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
  if (_isRoot) s = _rootSize;
  float w = std::isfinite(s.x) && s.x > 0 ? s.x : 0, h = std::isfinite(s.y) && s.y > 0 ? s.y : 0;
  return Rect(-_pivot.x * w, -_pivot.y * h, w, h);
}

void RectTransform::ApplyLayout() {
  if (!_isRoot) {
    if (RectTransform* p = parentRect()) {
      Rect pr = p->rect();
      // The reference point lies between the anchors at the pivot's fraction. With a parent from
      // -400 to 400, anchors 0 and 1 and pivot 0.25 it is -200, and an anchored position of 10
      // puts the pivot at -190.
      Vector2 a = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
      Vector2 ref(pr.x + pr.width * a.x, pr.y + pr.height * a.y);
      Vector3 lp = transform()->localPosition();
      Vector3 want(ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, lp.z);
      if (!(want == lp)) transform()->SetLocalPosition(want);
    }
  }
  // Children follow even when this object did not move, since its size may have changed.
  for (auto& child : transform()->Children())
    if (auto* rt = child->GetComponent<RectTransform>()) rt->ApplyLayout();
}

// Setting a value it already has re-places nothing (layout groups set every child every frame).
void RectTransform::Set(Vector2& field, Vector2 value) {
  if (field.x == value.x && field.y == value.y) return;
  field = value;
  ApplyLayout();
}
void RectTransform::SetAnchorMin(Vector2 v) { Set(_anchorMin, Clean(v, "anchor")); }
void RectTransform::SetAnchorMax(Vector2 v) { Set(_anchorMax, Clean(v, "anchor")); }
void RectTransform::SetPivot(Vector2 v) { Set(_pivot, Clean(v, "pivot")); }
void RectTransform::SetAnchoredPosition(Vector2 v) { Set(_anchoredPosition, Vector2(Finite(v.x, 0), Finite(v.y, 0))); }
void RectTransform::SetSizeDelta(Vector2 v) { Set(_sizeDelta, Vector2(Finite(v.x, 0), Finite(v.y, 0))); }

Vector2 RectTransform::offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
Vector2 RectTransform::offsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2::one - _pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  // Size and position change together so the maximum corner stays put: with size 100, pivot 0.5
  // and position 0, raising the minimum from -50 to -30 gives size 80 and position 10, still
  // ending at 50.
  _sizeDelta = _sizeDelta - d;
  _anchoredPosition = _anchoredPosition + d * (Vector2::one - _pivot);
  ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  _sizeDelta = _sizeDelta + d;
  _anchoredPosition = _anchoredPosition + d * _pivot;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Vector2 ps = ParentSize();
  Vector2 s = _sizeDelta;
  // Anchors 0.25 and 0.75 in a parent 800 wide already span 400, so a size of 500 needs a
  // sizeDelta of 100.
  if (axis == 0) s.x = size - ps.x * (_anchorMax.x - _anchorMin.x);
  else s.y = size - ps.y * (_anchorMax.y - _anchorMin.y);
  SetSizeDelta(s);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& c) const {
  Rect r = rect();
  c[0] = Vector3(r.xMin(), r.yMin(), 0);
  c[1] = Vector3(r.xMin(), r.yMax(), 0);
  c[2] = Vector3(r.xMax(), r.yMax(), 0);
  c[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& c) const {
  GetLocalCorners(c);
  Matrix4x4 m = transform()->localToWorldMatrix();
  for (Vector3& p : c) p = m.MultiplyPoint3x4(p);
}

void RectTransform::Fields(FieldVisitor& v) {
  v.Field("anchorMin", _anchorMin);
  v.Field("anchorMax", _anchorMax);
  v.Field("anchoredPosition", _anchoredPosition);
  v.Field("sizeDelta", _sizeDelta);
  v.Field("pivot", _pivot);
  // The visitor gets the fields themselves and bypasses the setters, so bad values are replaced
  // here.
  _anchorMin = Clean(_anchorMin, "anchor");
  _anchorMax = Clean(_anchorMax, "anchor");
  _pivot = Clean(_pivot, "pivot");
}

RectTransform* EnsureRectTransform(GameObject* go) {
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}
