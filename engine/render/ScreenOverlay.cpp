#include "engine/render/ScreenOverlay.h"

namespace {
std::vector<ScreenOverlay::Item>& Items() {
  static std::vector<ScreenOverlay::Item> items;
  return items;
}
// Nothing clears the list when no frame is drawn; a caller queueing every frame must not grow it.
constexpr size_t kMaxItems = 4096;
}  // namespace

namespace ScreenOverlay {
void AddPanel(const Rect& rect, Color color) {
  if (Items().size() >= kMaxItems || rect.width <= 0 || rect.height <= 0) return;
  Item item;
  item.rect = rect;
  item.color = color;
  Items().push_back(std::move(item));
}

void AddText(const std::string& text, Vector2 position, int fontSize, Color color, TextAnchor anchor) {
  if (Items().size() >= kMaxItems || text.empty()) return;
  Item item;
  item.text = true;
  item.label = text;
  item.position = position;
  item.fontSize = fontSize > 0 ? fontSize : 16;
  item.anchor = anchor;
  item.color = color;
  Items().push_back(std::move(item));
}

const std::vector<Item>& Pending() { return Items(); }
void Clear() { Items().clear(); }
}  // namespace ScreenOverlay
