#pragma once
#include "engine/math/Color.h"

// The colours of a selectable interface control in each of its states, the factor they are
// multiplied by and the seconds a change of state fades over. A default block is all zero.
struct ColorBlock {
  Color normalColor;
  Color highlightedColor;
  Color pressedColor;
  Color selectedColor;
  Color disabledColor;
  float colorMultiplier = 0.0f;
  float fadeDuration = 0.0f;

  bool operator==(const ColorBlock&) const = default;
};
