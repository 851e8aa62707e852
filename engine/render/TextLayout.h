#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Bounds.h"
#include "engine/render/Font.h"
#include "engine/render/detail/GpuContext.h"

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Stored by name in data files (world text and the interface's text).
CO_ENUM_NAMES(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
              {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
              {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
              {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
              {TextAnchor::LowerRight, "LowerRight"});
CO_ENUM_NAMES(TextAlignment, {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"},
              {TextAlignment::Right, "Right"});
CO_ENUM_NAMES(FontStyle, {FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"}, {FontStyle::Italic, "Italic"},
              {FontStyle::BoldAndItalic, "BoldAndItalic"});

struct TextLayoutSettings {
  int fontSize = 16;  // pixels
  float unit = 0.1f;  // output units per font pixel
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
