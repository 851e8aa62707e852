#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/TextLayout.h"

// A text style of the immediate-mode debug GUI.
struct GUIStyle {
  std::string name;
  int fontSize = 0;  // 0: the GUI's default size
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  Color textColor = Color::white;
  bool wordWrap = false;
};

namespace GUISkin {
// The skin's "Label" style.
inline const GUIStyle& Label() {
  static const GUIStyle label{"Label", 0, TextAnchor::UpperLeft, FontStyle::Normal, Color::white, true};
  return label;
}
}  // namespace GUISkin
