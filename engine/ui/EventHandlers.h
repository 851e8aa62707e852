#pragma once
#include "engine/ui/EventData.h"

// Interfaces a component implements to receive interface events; the event system calls them on
// the enabled components of the object that is hit (or selected).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Every frame the pointer stays over the object (hover feedback of 3-D buttons).
class IPointerStayHandler {
 public:
  virtual ~IPointerStayHandler() = default;
  virtual void OnPointerStay(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(BaseEventData& e) = 0;
};
// Every frame while selected, before navigation (an input field types here and uses the event).
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(BaseEventData& e) = 0;
};

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ExecuteEvents {
// Calls `f` on every live, enabled component of `go` that implements I; true when one did.
template <class I, class F>
bool Execute(GameObject* go, F&& f) {
  if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
  bool any = false;
  // By index: a handler may add components.
  for (size_t i = 0; i < go->Components().size(); i++) {
    Component* c = go->Components()[i].get();
    if (!c->IsAlive()) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
    if (auto* h = dynamic_cast<I*>(c)) {
      f(*h);
      any = true;
      if (!go->IsAlive()) break;
    }
  }
  return any;
}

// The first object from `go` up its parents with a handler of I, or nullptr.
template <class I>
GameObject* GetEventHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    GameObject* o = t->gameObject();
    for (auto& c : o->Components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (c->IsAlive() && (!b || b->enabled()) && dynamic_cast<I*>(c.get())) return o;
    }
  }
  return nullptr;
}

// Execute on the first handler up the hierarchy; returns the object that handled it.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
  GameObject* h = GetEventHandler<I>(go);
  if (h) Execute<I>(h, f);
  return h;
}
}  // namespace ExecuteEvents
