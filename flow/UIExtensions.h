#pragma once

class Button;
class Selectable;

// Menus built in code (the editor's floor list) wire their buttons' neighbours by hand.
namespace UIExtensions {
// Keeps the button's navigation mode and wrap-around; replaces its four neighbours.
void SetExplicitNavigation(Button* button, Selectable* selectOnUp, Selectable* selectOnDown, Selectable* selectOnLeft,
                           Selectable* selectOnRight);
}  // namespace UIExtensions
