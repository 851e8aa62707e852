#pragma once
#include "engine/ui/GuiStyle.h"

// Four text styles of the debug GUI, copies of its "Label" style built on first use.
struct FontStyles {
  static const GUIStyle& BoldCentered();
  static const GUIStyle& Centered();
  static const GUIStyle& Bold();
  static const GUIStyle& LeftAligned();
  // A new copy with that size; `style` is unchanged.
  static GUIStyle WithFontSize(const GUIStyle& style, int fontSize);

 private:
  static void Build();
  static GUIStyle _boldCentered, _centered, _bold, _leftAligned;
  static bool _initialized;
};
