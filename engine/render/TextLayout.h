#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Font.h"
#include "engine/render/detail/GpuContext.h"

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

struct TextLayoutSettings {
  int fontSize = 16;       // pixels
  float unit = 0.1f;       // output units per font pixel
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  FontStyle style = FontStyle::Normal;
};

// Glyph quads (x right, y up, z 0) with atlas uvs and the laid-out box (the advance width of the
// longest line by the height of all lines), placed by the anchor around the origin. Shared by
// world text and the interface's text.
struct TextLayout {
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  Bounds bounds;

  static TextLayout Build(const Font& font, const std::string& text, const TextLayoutSettings& settings);
};
