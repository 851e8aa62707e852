#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class RectTransform;
class ScrollRect;

// Keeps the keyboard or pad selection in view: when the selection moves to an element of this list,
// the list glides (on real time) to show it.
class ScrollRectFocus : public Behaviour {
  CO_OBJECT(ScrollRectFocus, Behaviour)
 public:
  void FocusOnObject(GameObject* obj);
  // 1 shows the top of the content, 0 the bottom.
  float GetNormalizedScrollPosition(RectTransform* selectedRectTransform) const;
  float TargetScrollPosition() const { return _targetScrollPosition; }

  void Fields(FieldVisitor& v) override;
  void Update() override;

 protected:
  void Awake() override;

 private:
  bool _autoFocus = true;
  Ref<RectTransform> _contentRectTransform;
  bool _focusByPositionInHeirarchy = false;
  int _columnCount = 1;
  Ref<ScrollRect> _scrollRect;
  float _targetScrollPosition = 1.0f;
  Ref<GameObject> _lastSelectedObject;
};
