#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextLayout.h"

// Flat panels and text over the whole frame, in screen pixels from the bottom left, for the
// current frame only: what is queued before the Render phase is drawn on top of every camera, in
// the order queued, then dropped. Without GL it is dropped unseen.
namespace ScreenOverlay {
struct Item {
  bool text = false;
  Rect rect;          // a panel
  std::string label;  // a text, placed by `anchor` around `position`
  Vector2 position;
  int fontSize = 16;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color color = Color::white;
};
void AddPanel(const Rect& rect, Color color);
void AddText(const std::string& text, Vector2 position, int fontSize, Color color,
             TextAnchor anchor = TextAnchor::MiddleCenter);
const std::vector<Item>& Pending();
void Clear();
}  // namespace ScreenOverlay
