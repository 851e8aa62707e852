#pragma once
#include "engine/ui/Selectable.h"

// A value between minValue and maxValue, shown by a fill and a handle that run left to right;
// dragged with the pointer, stepped with left and right.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
  CO_OBJECT(Slider, Selectable)
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;

  float value() const { return _value; }
  // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }
  Signal<float>& onValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnMove(AxisEventData& e) override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  // References are set after creation in data files.
  void Start() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  float _value = 0.0f;
  Signal<float> _onValueChanged;
};
