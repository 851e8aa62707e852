/*
 * Scrolls by moving the content's anchored position while the viewport stays still. Drag and wheel
 * both end in MoveBy: a drag passes a distance and is then clamped through SetNormalizedPosition,
 * while the wheel sets a normalized position directly. Extents measures both rectangles in the
 * viewport's local units, and without a content nothing moves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(ScrollRect, Behaviour) {}

void ScrollRect::Awake() { EnsureRectTransform(gameObject()); }

RectTransform* ScrollRect::View() const {
  return viewport ? viewport.get() : gameObject()->GetComponent<RectTransform>();
}

bool ScrollRect::Extents(Rect& view, Rect& c) const {
  RectTransform* v = View();
  RectTransform* ct = content.get();
  if (!v || !ct) return false;
  view = v->rect();
  std::array<Vector3, 4> corners;
  ct->GetWorldCorners(corners);
  Vector3 a = v->transform()->InverseTransformPoint(corners[0]), b = v->transform()->InverseTransformPoint(corners[2]);
  // Opposite corners are sorted again because a negative scale or a rotation can swap them.
  c = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  return true;
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect view, c;
  if (!Extents(view, c)) return Vector2(0, 0);
  auto axis = [](float viewMin, float viewSize, float cMin, float cSize) {
    float range = cSize - viewSize;
    // 0 shows the content's left or bottom end, 1 the other. A view from 0 to 100 over content
    // from -50 to 250 has a range of 200 and reads 0.25. Content that fits reads 0.
    return range > 0 ? (viewMin - cMin) / range : 0.0f;
  };
  return Vector2(axis(view.x, view.width, c.x, c.width), axis(view.y, view.height, c.y, c.height));
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  Rect view, c;
  if (!Extents(view, c) || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
  p = Vector2(std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f));
  Vector2 delta;
  // Content minimum that shows `p`: view minimum minus p of the overhang.
  float rx = std::max(0.0f, c.width - view.width), ry = std::max(0.0f, c.height - view.height);
  delta.x = (view.x - p.x * rx) - c.x;
  delta.y = (view.y - p.y * ry) - c.y;
  MoveBy(delta);
}

void ScrollRect::MoveBy(Vector2 d) {
  RectTransform* ct = content.get();
  RectTransform* v = View();
  if (!ct || !v) return;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  if (d.x == 0 && d.y == 0) return;
  // The viewport's units to the content's parent's units.
  Transform* parent = ct->transform()->parent();
  // Two points are converted and subtracted, so positions cancel out and only scale and rotation
  // act on the step.
  Vector3 w0 = v->transform()->TransformPoint(Vector3(0, 0, 0)),
          w1 = v->transform()->TransformPoint(Vector3(d.x, d.y, 0));
  Vector3 l0 = parent ? parent->InverseTransformPoint(w0) : w0, l1 = parent ? parent->InverseTransformPoint(w1) : w1;
  ct->SetAnchoredPosition(ct->anchoredPosition() + Vector2(l1.x - l0.x, l1.y - l0.y));
}

// Nothing to prepare, since OnDrag works from each event's delta.
void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
  // The input module marks touches as Left, so fingers pass too.
  if (e.button != PointerButton::Left) return;
  RectTransform* v = View();
  if (!v) return;
  // Screen pixels to viewport units (overlay canvases; a scale of 0 moves nothing).
  Vector3 s = v->transform()->lossyScale();
  if (s.x == 0 || s.y == 0) return;
  // At a scale of 2, 10 pixels are 5 units.
  MoveBy(Vector2(e.delta.x / s.x, e.delta.y / s.y));
  // Dragging stops at the ends.
  Vector2 after = normalizedPosition();
  if (after.x < 0 || after.x > 1 || after.y < 0 || after.y > 1 || !std::isfinite(after.y))
    SetNormalizedPosition(Vector2(std::clamp(after.x, 0.0f, 1.0f), std::clamp(after.y, 0.0f, 1.0f)));
}

void ScrollRect::OnScroll(PointerEventData& e) {
  Rect view, c;
  if (!Extents(view, c)) return;
  // Dividing a wheel step by this overhang makes it a fraction: a notch of 1 at sensitivity 20
  // over 200 units adds 0.1.
  float ry = c.height - view.height;
  if (ry <= 0) return;
  // A notch up shows what is above: the content moves down.
  float n = normalizedPosition().y + e.scrollDelta.y * scrollSensitivity / ry;
  SetNormalizedPosition(Vector2(normalizedPosition().x, std::clamp(n, 0.0f, 1.0f)));
  e.Use();
}

void ScrollRect::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("scrollSensitivity", scrollSensitivity);
}
