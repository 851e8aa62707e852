/*
 * Maps a value in a range to the horizontal anchors of a fill and a handle, and maps pointer
 * positions and left or right moves back to a value. Both kinds of input end in Set, which limits
 * the value, updates the visuals and then notifies. Pointer input goes through the normalized
 * value, moves through the value itself.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(Slider, Selectable) {}

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::Start() { UpdateVisuals(); }

float Slider::normalizedValue() const {
  // Equal, reversed or NaN limits give 0, which also avoids dividing by zero.
  if (!(maxValue > minValue)) return 0.0f;
  return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  // Sorted because std::clamp needs its low bound not to exceed the high one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != _value;
  _value = v;
  // The visuals are updated before listeners run, and even when the value is unchanged, since the
  // limits may have moved.
  UpdateVisuals();
  if (changed && notify) _onValueChanged(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  // The fill spans from 0 to n and the handle sits at n: a value of 2.5 in 0..10 puts both at
  // 0.25. The vertical anchors are kept.
  if (RectTransform* f = fillRect.get()) {
    f->SetAnchorMin(Vector2(0, f->anchorMin().y));
    f->SetAnchorMax(Vector2(n, f->anchorMax().y));
  }
  if (RectTransform* h = handleRect.get()) {
    h->SetAnchorMin(Vector2(n, h->anchorMin().y));
    h->SetAnchorMax(Vector2(n, h->anchorMax().y));
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* rt = rectTransform();
  Canvas* c = rt ? CanvasWalk::CanvasOf(*rt) : nullptr;
  Vector2 local;
  if (!c || !CanvasWalk::ScreenPointToLocal(*c, *rt, e.position, local)) return;
  Rect r = rt->rect();
  if (r.width <= 0) return;
  // Measured from the left edge; a pointer beyond either end is clamped in Set.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e);
}
void Slider::OnBeginDrag(PointerEventData&) {}
void Slider::OnDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e);
}

void Slider::OnMove(AxisEventData& e) {
  if (!IsInteractable() || (e.moveDir != MoveDirection::Left && e.moveDir != MoveDirection::Right)) {
    Selectable::OnMove(e);
    return;
  }
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  SetValue(_value + (e.moveDir == MoveDirection::Right ? step : -step));
  e.Use();
}

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("fillRect", fillRect);
  v.Field("handleRect", handleRect);
  v.Field("minValue", minValue);
  v.Field("maxValue", maxValue);
  v.Field("wholeNumbers", wholeNumbers);
  // Read after the limits, so Set clamps against the new range.
  float value = _value;
  v.Field("value", value);
  if (value != _value) Set(value, false);
}
