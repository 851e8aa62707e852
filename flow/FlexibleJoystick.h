#pragma once
#include "engine/ui/OnScreenJoystick.h"

// The touch area around the panel's joystick: the stick appears where the thumb lands and goes
// back to its resting place beside the buttons when the thumb lifts.
class FlexibleJoystick : public OnScreenJoystickArea {
  CO_OBJECT(FlexibleJoystick, OnScreenJoystickArea)
 public:
  // Where the stick rests in the area, in the area's canvas units.
  static constexpr float kRestX = -115.0f, kRestY = 7.0f;
  void OnPointerUp(PointerEventData& e) override;
};
