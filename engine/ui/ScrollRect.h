#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class RectTransform;

// Moves its content inside its viewport (a RectMask clips it) by dragging and the wheel.
// normalizedPosition runs 0..1 on each axis: (0, 0) shows the bottom left of the content,
// (0, 1) its top left.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IScrollHandler {
  CO_OBJECT(ScrollRect, Behaviour)
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // absent: this object's rectangle
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 40.0f;  // local units per wheel notch

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition(Vector2(normalizedPosition().x, y)); }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  RectTransform* View() const;
  // Content and viewport edges in the viewport's local units.
  bool Extents(Rect& view, Rect& content) const;
  void MoveBy(Vector2 localDelta);
};
