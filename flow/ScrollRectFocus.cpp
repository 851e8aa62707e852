/*
 * Turns a selected element into a scroll position between 0 and 1 and eases the ScrollRect towards
 * it. Update watches the event system for a new selection, FocusOnObject stores the target, and
 * the glide at the end of Update follows it every frame, even with auto focus off. Because that
 * write never pauses, a scroll made by other means is drawn back to the target.
 */
#include "flow/ScrollRectFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

CO_REGISTER(ScrollRectFocus, Behaviour) {}

void ScrollRectFocus::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_autoFocus", _autoFocus);
  v.Field("_contentRectTransform", _contentRectTransform);
  v.Field("_focusByPositionInHeirarchy", _focusByPositionInHeirarchy);
  v.Field("_columnCount", _columnCount);
  v.Field("_targetScrollPosition", _targetScrollPosition);
}

void ScrollRectFocus::Awake() { _scrollRect = Ref<ScrollRect>(GetComponent<ScrollRect>()); }

void ScrollRectFocus::FocusOnObject(GameObject* obj) {
  if (!obj) return;
  // An object without a RectTransform leaves the target as it was.
  if (auto* rt = obj->GetComponent<RectTransform>()) _targetScrollPosition = GetNormalizedScrollPosition(rt);
}

float ScrollRectFocus::GetNormalizedScrollPosition(RectTransform* rt) const {
  if (!rt || !_contentRectTransform) return 1.0f;
  if (_focusByPositionInHeirarchy) {
    const int columns = std::max(_columnCount, 1);
    // Rounded up so that a partly filled last row counts: 7 children in 3 columns make 3 rows.
    const int rows =
        static_cast<int>(std::ceil(static_cast<float>(_contentRectTransform->transform()->childCount()) / columns));
    // A single row has nowhere to scroll, and would divide by zero below.
    if (rows <= 1) return 1.0f;
    const int row = rt->transform()->GetSiblingIndex() / columns;
    // With those 3 rows, sibling index 4 lies in row 1 and gives 1 - 1/2 = 0.5.
    return 1.0f - static_cast<float>(row) / static_cast<float>(rows - 1);
  }
  const float h = rt->rect().height;
  // For an element anchored to the top and pivoted at its centre, this is the distance from the
  // content's top to the element's upper edge.
  const float y = std::abs(rt->anchoredPosition().y) - h * 0.5f;
  const float contentHeight = _contentRectTransform->rect().height;
  const float a = Mathf::InverseLerp(0.0f, contentHeight, contentHeight - y);
  // The element's height counts for more the lower it sits. In content 1000 high with elements 100
  // high, a centre at -50 gives 1, one at -550 gives 0.45 and one at -950 gives 0.01.
  return Mathf::InverseLerp(0.0f, contentHeight, contentHeight - (y + h * (1.0f - a)));
}

void ScrollRectFocus::Update() {
  if (_autoFocus && gameObject()->activeInHierarchy()) {
    const EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected && selected != _lastSelectedObject.get() && selected->GetComponentInParent<ScrollRectFocus>() == this)
      FocusOnObject(selected);
    // Recorded even when the selection lies outside this list, so coming back to the same element
    // focuses it again.
    _lastSelectedObject = Ref<GameObject>(selected);
  }
  if (!_scrollRect) return;
  // Half the remaining distance per frame at 60 frames a second; frames of a thirtieth of a second
  // or longer land on the target at once.
  const float t = std::clamp(Time::unscaledDeltaTime() * 30.0f, 0.0f, 1.0f);
  _scrollRect->SetVerticalNormalizedPosition(
      Mathf::Lerp(_scrollRect->verticalNormalizedPosition(), _targetScrollPosition, t));
}
