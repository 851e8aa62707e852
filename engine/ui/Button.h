#pragma once
#include "engine/ui/Selectable.h"

// A selectable that acts on a primary click or on submit.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  CO_OBJECT(Button, Selectable)
 public:
  Signal<>& onClick() { return _onClick; }
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

 private:
  Signal<> _onClick;
};
