/*
 * Reads and writes the layout of a rect transform, and measures it in screen pixels. Local getters
 * and setters work straight on anchors, offsets and size delta, and single-axis setters read the
 * other axis back so that it survives. Screen measures all start from ScreenCorners, which fills
 * the shared _corners array; every such call overwrites the previous result. Screen-size setters
 * go the other way, turning pixels into canvas units with PixelRatio.
 */
#include "core/ui/RectTransformExtensions.h"

#include <cmath>

#include "core/ui/CanvasExtensions.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "mathlib/CollectionErrors.h"

namespace {
// Returns its argument so that the null check can sit inside a call chain.
template <class T>
T* Need(T* p) {
  if (!p) CollectionErrors::NullReference();
  return p;
}
// Scratch for the world corners: bottom left, top left, top right, bottom right. Main thread only.
std::array<Vector3, 4> _corners;

// Corner 0 and corner 2 in screen pixels.
void ScreenCorners(const RectTransform* rt, const Canvas* canvas) {
  // All four slots are filled in world space, but only 0 and 2 are converted below; 1 and 3 must
  // not be read as pixels.
  Need(rt)->GetWorldCorners(_corners);
  for (int i : {0, 2}) {
    Vector2 s = CanvasExtensions::WorldSpaceToScreenSpace(Need(canvas), _corners[static_cast<size_t>(i)]);
    _corners[static_cast<size_t>(i)] = Vector3(s.x, s.y, 0);
  }
}
// Canvas units per pixel, taken from the widths alone and used for heights as well. A canvas 960
// wide on a 1920-pixel screen gives 0.5.
float PixelRatio(const Canvas* canvas) {
  return Need(Need(canvas)->rectTransform())->rect().width / static_cast<float>(Screen::width());
}
}  // namespace

namespace RectTransformExtensions {
// Each case passes a min and max pair to the three-argument overload, so this does not call
// itself. An enum value outside the four leaves the anchors as they were.
void SetHorizontalAnchor(RectTransform* rt, RectTransformHorizontalAnchor a) {
  switch (a) {
    case RectTransformHorizontalAnchor::Left: SetHorizontalAnchor(rt, 0, 0); break;
    case RectTransformHorizontalAnchor::Middle: SetHorizontalAnchor(rt, 0.5f, 0.5f); break;
    case RectTransformHorizontalAnchor::Right: SetHorizontalAnchor(rt, 1, 1); break;
    case RectTransformHorizontalAnchor::Stretch: SetHorizontalAnchor(rt, 0, 1); break;
  }
}
// Vertical anchors count from the bottom, so Top is 1 and Bottom is 0.
void SetVerticalAnchor(RectTransform* rt, RectTransformVerticalAnchor a) {
  switch (a) {
    case RectTransformVerticalAnchor::Top: SetVerticalAnchor(rt, 1, 1); break;
    case RectTransformVerticalAnchor::Middle: SetVerticalAnchor(rt, 0.5f, 0.5f); break;
    case RectTransformVerticalAnchor::Bottom: SetVerticalAnchor(rt, 0, 0); break;
    case RectTransformVerticalAnchor::Stretch: SetVerticalAnchor(rt, 0, 1); break;
  }
}
void SetAnchors(RectTransform* rt, RectTransformHorizontalAnchor h, RectTransformVerticalAnchor v) {
  SetHorizontalAnchor(rt, h);
  SetVerticalAnchor(rt, v);
}
void SetHorizontalAnchor(RectTransform* rt, float min, float max) {
  // The object expression is evaluated before the arguments, so Need has checked rt by the time
  // anchorMin() is read.
  Need(rt)->SetAnchorMin(Vector2(min, rt->anchorMin().y));
  rt->SetAnchorMax(Vector2(max, rt->anchorMax().y));
}
void SetVerticalAnchor(RectTransform* rt, float min, float max) {
  Need(rt)->SetAnchorMin(Vector2(rt->anchorMin().x, min));
  rt->SetAnchorMax(Vector2(rt->anchorMax().x, max));
}
FloatRange GetHorizontalAnchor(const RectTransform* rt) {
  return FloatRange(Need(rt)->anchorMin().x, rt->anchorMax().x);
}
FloatRange GetVerticalAnchor(const RectTransform* rt) { return FloatRange(Need(rt)->anchorMin().y, rt->anchorMax().y); }
// Compared exactly, without tolerance: anchors that differ by a rounding error already count as
// stretched.
bool IsStretchedHorizontally(const RectTransform* rt) { return Need(rt)->anchorMin().x != rt->anchorMax().x; }
bool IsStretchedVertically(const RectTransform* rt) { return Need(rt)->anchorMin().y != rt->anchorMax().y; }

float GetLeftMargin(const RectTransform* rt) { return Need(rt)->offsetMin().x; }
float GetBottomMargin(const RectTransform* rt) { return Need(rt)->offsetMin().y; }
// Right and top margins are stored negated, since they run inwards from the far edge: a margin of
// 20 is an offsetMax of -20.
float GetRightMargin(const RectTransform* rt) { return -Need(rt)->offsetMax().x; }
float GetTopMargin(const RectTransform* rt) { return -Need(rt)->offsetMax().y; }
void SetLeftMargin(RectTransform* rt, float m) { Need(rt)->SetOffsetMin(Vector2(m, rt->offsetMin().y)); }
void SetBottomMargin(RectTransform* rt, float m) { Need(rt)->SetOffsetMin(Vector2(rt->offsetMin().x, m)); }
void SetRightMargin(RectTransform* rt, float m) { Need(rt)->SetOffsetMax(Vector2(-m, rt->offsetMax().y)); }
void SetTopMargin(RectTransform* rt, float m) { Need(rt)->SetOffsetMax(Vector2(rt->offsetMax().x, -m)); }
void SetMargins(RectTransform* rt, float left, float right, float top, float bottom) {
  // Margins left 10, right 20, top 30, bottom 40 become offsetMin (10, 40) and offsetMax (-20,
  // -30).
  Need(rt)->SetOffsetMin(Vector2(left, bottom));
  rt->SetOffsetMax(Vector2(-right, -top));
}
void SetMargins(RectTransform* rt, Vector4 m) { SetMargins(rt, m.x, m.y, m.z, m.w); }
Vector4 GetMargins(const RectTransform* rt) {
  // Same order as the Vector4 overload of SetMargins takes, so the result can be passed straight
  // back.
  return Vector4(GetLeftMargin(rt), GetRightMargin(rt), GetTopMargin(rt), GetBottomMargin(rt));
}

Vector2 GetLocalOffset(const RectTransform* rt) { return Need(rt)->anchoredPosition(); }
float GetLocalOffsetX(const RectTransform* rt) { return GetLocalOffset(rt).x; }
float GetLocalOffsetY(const RectTransform* rt) { return GetLocalOffset(rt).y; }
void SetLocalOffset(RectTransform* rt, Vector2 o) { Need(rt)->SetAnchoredPosition(o); }
// GetLocalOffsetY reads the current y first, so only x changes.
void SetLocalOffsetX(RectTransform* rt, float x) { SetLocalOffset(rt, Vector2(x, GetLocalOffsetY(rt))); }
void SetLocalOffsetY(RectTransform* rt, float y) { SetLocalOffset(rt, Vector2(GetLocalOffsetX(rt), y)); }
void SetLocalDimensions(RectTransform* rt, Vector2 s) { Need(rt)->SetSizeDelta(s); }
void SetLocalWidth(RectTransform* rt, float w) { Need(rt)->SetSizeDelta(Vector2(w, rt->sizeDelta().y)); }
void SetLocalHeight(RectTransform* rt, float h) { Need(rt)->SetSizeDelta(Vector2(rt->sizeDelta().x, h)); }
// Reads the resulting size, whereas the setters above write the size delta.
Vector2 GetLocalDimensions(const RectTransform* rt) { return Need(rt)->size(); }
float GetLocalWidth(const RectTransform* rt) { return GetLocalDimensions(rt).x; }
float GetLocalHeight(const RectTransform* rt) { return GetLocalDimensions(rt).y; }
Vector2 GetLocalPosition(const RectTransform* rt) {
  Vector3 p = Need(rt)->transform()->localPosition();
  Vector2 s = rt->size(), pivot = rt->pivot();
  // Moves from the pivot to the lower-left corner: position (100, 50), size 80 x 40 and pivot
  // (0.5, 0.5) give (60, 30). The transform's own rotation and scale do not enter.
  return Vector2(p.x - s.x * pivot.x, p.y - s.y * pivot.y);
}

Vector2 GetScreenSpacePosition(const RectTransform* rt, const Canvas* canvas) {
  ScreenCorners(rt, canvas);
  return Vector2(_corners[0].x, _corners[0].y);
}
Vector2 GetScreenSpaceDimensions(const RectTransform* rt, const Canvas* canvas) {
  ScreenCorners(rt, canvas);
  // The absolute values keep the size positive when corner 2 lands left of or below corner 0 on
  // the screen.
  return Vector2(std::fabs(_corners[2].x - _corners[0].x), std::fabs(_corners[2].y - _corners[0].y));
}
float GetScreenSpaceWidth(const RectTransform* rt, const Canvas* canvas) {
  return GetScreenSpaceDimensions(rt, canvas).x;
}
float GetScreenSpaceHeight(const RectTransform* rt, const Canvas* canvas) {
  return GetScreenSpaceDimensions(rt, canvas).y;
}
Rect GetScreenSpaceRect(const RectTransform* rt, const Canvas* canvas) {
  // This call also leaves the pixel corners in _corners, which the next line reads. Nothing that
  // refills the array may come between the two.
  Vector2 size = GetScreenSpaceDimensions(rt, canvas);
  return Rect(_corners[0].x, _corners[0].y, size.x, size.y);
}
bool ContainsScreenSpacePoint(const RectTransform* rt, const Canvas* canvas, Vector2 p) {
  Rect r = GetScreenSpaceRect(rt, canvas);
  // The half-open test gives a point on a shared edge to just one of two adjoining rectangles:
  // from x 100 with width 200, 100 is inside and 300 is not.
  return p.x >= r.xMin() && p.x < r.xMin() + r.width && p.y >= r.yMin() && p.y < r.yMin() + r.height;
}
Vector2 GetNormalizedPositionOfScreenSpacePoint(const RectTransform* rt, const Canvas* canvas, Vector2 p) {
  Rect r = GetScreenSpaceRect(rt, canvas);
  // For a rectangle at (100, 50) of 200 x 100, the point (150, 100) gives (0.25, 0.5). Points
  // outside fall below 0 or above 1, as nothing is clamped; a zero size divides by zero.
  return Vector2((p.x - r.xMin()) / r.width, (p.y - r.yMin()) / r.height);
}
void SetScreenSpaceDimensions(RectTransform* rt, const Canvas* canvas, Vector2 px) {
  // The canvas is checked here, before the rectangle is touched, so a missing canvas leaves the
  // size unchanged.
  float k = PixelRatio(canvas);
  Need(rt)->SetSizeDelta(Vector2(k * px.x, k * px.y));
}
void SetScreenSpaceWidth(RectTransform* rt, const Canvas* canvas, float px) {
  float k = PixelRatio(canvas);
  // Only the width is converted; the height delta is written back as read.
  Need(rt)->SetSizeDelta(Vector2(k * px, rt->sizeDelta().y));
}
void SetScreenSpaceHeight(RectTransform* rt, const Canvas* canvas, float px) {
  float k = PixelRatio(canvas);
  Need(rt)->SetSizeDelta(Vector2(rt->sizeDelta().x, k * px));
}
}  // namespace RectTransformExtensions
