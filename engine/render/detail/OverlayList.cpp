/*
 * Walks the pending overlay items in order and makes one draw with its own geometry for each that
 * has something to show. Texts go through the text layout and the font's texture, and panels
 * become a quad of two triangles.
 */
#include "engine/render/detail/OverlayList.h"

#include <memory>

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/TextLayout.h"

DrawList BuildOverlayList() {
  DrawList list;
  const auto& items = ScreenOverlay::Pending();
  if (items.empty()) return list;
  // Static, because the draws keep a raw pointer to it after this function returns.
  static const std::shared_ptr<Material> overlayMat = Material::SharedTransparentUnlit("Screen Overlay");
  unsigned fontTex = 0;
  for (const ScreenOverlay::Item& item : items) {
    FrameGeometry fg;
    DrawItem d;
    if (item.text) {
      // Fetched at the first text and reused. While it is 0 texts are skipped, but panels still
      // draw.
      if (!fontTex) fontTex = Font::Default().GpuTexture();
      if (!fontTex) continue;
      TextLayoutSettings settings;
      settings.fontSize = item.fontSize;
      settings.unit = 1.0f;
      settings.anchor = item.anchor;
      settings.alignment = TextAlignment::Center;
      TextLayout layout = TextLayout::Build(Font::Default(), item.label, settings);
      fg.vertices = std::move(layout.vertices);
      fg.indices = std::move(layout.indices);
      for (GpuVertex& v : fg.vertices) {
        // The layout knows nothing of the item's place, so its vertices are moved there now.
        v.position = v.position + Vector3(item.position.x, item.position.y, 0);
        v.color = item.color;
      }
      d.sdfText = true;
      d.rawTexture = fontTex;
    } else {
      const Rect& r = item.rect;
      Vector3 n = Vector3::back;
      fg.vertices = {{{r.xMin(), r.yMin(), 0}, n, item.color, {0, 0}},
                     {{r.xMax(), r.yMin(), 0}, n, item.color, {1, 0}},
                     {{r.xMax(), r.yMax(), 0}, n, item.color, {1, 1}},
                     {{r.xMin(), r.yMax(), 0}, n, item.color, {0, 1}}};
      fg.indices = {0, 1, 2, 0, 2, 3};
    }
    // A text that gives no triangles adds neither geometry nor a draw.
    if (fg.indices.empty()) continue;
    d.geometry = list.AddGeometry(std::move(fg));
    d.material = overlayMat.get();
    d.castShadows = false;
    d.receiveShadows = false;
    list.items.push_back(d);
  }
  return list;
}
