/*
 * Overwrites the four directional neighbours of a button; a null neighbour replaces the old one
 * too, and a null button leaves nothing to do.
 */
#include "flow/UIExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

namespace UIExtensions {
void SetExplicitNavigation(Button* button, Selectable* selectOnUp, Selectable* selectOnDown, Selectable* selectOnLeft,
                           Selectable* selectOnRight) {
  if (!button) return;
  Navigation& n = button->navigation;
  n.selectOnUp = Ref<Selectable>(selectOnUp);
  n.selectOnDown = Ref<Selectable>(selectOnDown);
  n.selectOnLeft = Ref<Selectable>(selectOnLeft);
  n.selectOnRight = Ref<Selectable>(selectOnRight);
}
}  // namespace UIExtensions
