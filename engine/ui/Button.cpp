/*
 * An active, interactable button raises _onClick for left clicks and submits; other pointer
 * buttons raise only _onPointerClick.
 */
#include "engine/ui/Button.h"

CO_REGISTER(Button, Selectable) {}

void Button::OnPointerClick(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  _onPointerClick(e.button);
  if (e.button == PointerButton::Left) _onClick();
}

void Button::OnSubmit(BaseEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  _onClick();
  e.Use();
}
