#include "flow/FlexibleJoystick.h"

CO_REGISTER(FlexibleJoystick, OnScreenJoystickArea) {}

// Touches already reach the interface as pointers, so nothing is switched on at the first frame.
void FlexibleJoystick::OnPointerUp(PointerEventData& e) {
  OnScreenJoystickArea::OnPointerUp(e);
  OnScreenJoystick* j = joystick.get();
  if (j && !j->isHeld()) MoveJoystickTo(Vector2(kRestX, kRestY));
}
