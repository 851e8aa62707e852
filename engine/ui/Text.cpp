/*
 * Lays out a string in a rectangle and hands the result to the canvas as vertices and indices.
 * Layout wraps the text, builds the glyphs around an anchor point, shifts them into the rectangle
 * and caches the result under a key of its inputs; drawing and measuring the preferred size share
 * that cache. The getters are const, so the cache and the effects material are mutable and are
 * filled on demand.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(Text, Graphic) {}

namespace {
// Writes one code point as one to four bytes: the first carries the length in its high bits, the
// rest hold six bits each. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& s, uint32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string WrapText(const std::string& text, int fontSize, float maxWidth, FontStyle style) {
  const Font& font = Font::Default();
  // The negated test also turns away a NaN width. Without a font there are no advances to measure,
  // so the text comes back unwrapped.
  if (!(maxWidth > 0) || !font.IsLoaded()) return text;
  auto advance = [&](uint32_t cp) {
    CharacterInfo info;
    return font.GetCharacterInfo(cp, info, fontSize, style) ? info.advance : 0.0f;
  };
  std::vector<uint32_t> cps = DecodeUtf8(text), out;
  float lineWidth = 0;
  size_t lineStart = 0;         // index in out
  size_t lastSpace = SIZE_MAX;  // index in out of the last space on this line
  for (uint32_t cp : cps) {
    if (cp == '\n') {
      out.push_back(cp);
      lineWidth = 0;
      lineStart = out.size();
      lastSpace = SIZE_MAX;
      continue;
    }
    float a = advance(cp);
    // The first character of a line is placed however wide it is, so a very narrow box still makes
    // progress. A space does not start a new line and may run past the edge.
    if (lineWidth + a > maxWidth && out.size() > lineStart && cp != ' ') {
      if (lastSpace != SIZE_MAX) {
        // The space turns into the line break, so nothing in the output shifts. With advances of
        // 10 and a width of 50, "ab cdef" overflows at the e, and the space after "ab" becomes the
        // break.
        out[lastSpace] = '\n';
        lineStart = lastSpace + 1;
      } else {
        out.push_back('\n');
        lineStart = out.size();
      }
      lastSpace = SIZE_MAX;
      lineWidth = 0;
      // Measures what has already moved to the new line: "cd" in that example, so the width
      // restarts at 20 before the e is added.
      for (size_t i = lineStart; i < out.size(); i++) lineWidth += advance(out[i]);
    }
    if (cp == ' ') lastSpace = out.size();
    out.push_back(cp);
    lineWidth += a;
  }
  std::string s;
  for (uint32_t cp : out) AppendUtf8(s, cp);
  return s;
}

Text::Text() { raycastTarget = false; }

void Text::SetText(std::string t) { _text = std::move(t); }
void Text::SetFontSize(int s) { _fontSize = s > 0 ? s : 1; }

const TextLayout& Text::Layout() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  // Whether the font is loaded is part of the key, so a layout made before loading is rebuilt
  // afterwards.
  Key key{_text, _fontSize, r.width, r.height, lineSpacing, alignment, fontStyle, wrap, Font::Default().IsLoaded()};
  if (_hasLayout && key == _key) return _layout;
  _key = std::move(key);
  _hasLayout = true;
  TextLayoutSettings s;
  s.fontSize = _fontSize;
  s.unit = 1.0f;
  s.lineSpacing = lineSpacing;
  s.anchor = alignment;
  // Relies on the anchors being numbered row by row from the top, left to right: 4 gives column 1
  // and row 1, the middle of the box.
  int col = static_cast<int>(alignment) % 3;
  s.alignment = col == 0 ? TextAlignment::Left : col == 1 ? TextAlignment::Center : TextAlignment::Right;
  s.style = fontStyle;
  std::string body = wrap ? WrapText(_text, _fontSize, r.width, fontStyle) : _text;
  TextLayout layout = TextLayout::Build(Font::Default(), body, s);
  // The anchor point of the rectangle.
  int row = static_cast<int>(alignment) / 3;
  float x = col == 0 ? r.xMin() : col == 1 ? r.x + r.width * 0.5f : r.xMax();
  float y = row == 0 ? r.yMax() : row == 1 ? r.y + r.height * 0.5f : r.yMin();
  Vector3 off(x, y, 0);
  // The vertices and the bounds must move together, or the measured box would not match what is
  // drawn.
  for (GpuVertex& v : layout.vertices) v.position = v.position + off;
  layout.bounds.center = layout.bounds.center + off;
  _layout = std::move(layout);
  return _layout;
}

float Text::WidthOf(const std::string& s) const {
  if (s.empty()) return 0;
  TextLayoutSettings settings;
  settings.fontSize = _fontSize;
  settings.unit = 1.0f;
  settings.style = fontStyle;
  // Builds a fresh layout on each call, outside the cache, and without wrapping.
  return TextLayout::Build(Font::Default(), s, settings).bounds.size().x;
}

float Text::preferredHeight() const { return textBounds().size().y; }
float Text::preferredWidth() const { return textBounds().size().x; }
Bounds Text::textBounds() const {
  if (_text.empty()) return Bounds();
  return Layout().bounds;
}

Material* Text::DrawMaterial() const {
  // A material set on the text wins over the effects. With neither effect on, the result is that
  // same reference, which may be null.
  if (material || (!(outlineWidth > 0) && !(softness > 0))) return material.get();
  // Cloned once per text, so the values below do not change the shared material. They are written
  // on each call to follow changes to the fields.
  if (!_effects) _effects = Material::SharedTransparentUnlit("UI Default")->Clone();
  _effects->SetFloat("_OutlineWidth", outlineWidth);
  _effects->SetColor("_OutlineColor", outlineColor);
  _effects->SetFloat("_Softness", std::isfinite(softness) ? softness : 0.0f);
  return _effects.get();
}

void Text::Populate(UiGeometry& out, Color tint) const {
  if (_text.empty()) return;
  const TextLayout& layout = Layout();
  // The geometry may already hold vertices, so indices are shifted past them: with 8 present,
  // index 2 becomes 10.
  auto base = static_cast<uint32_t>(out.vertices.size());
  for (GpuVertex v : layout.vertices) {
    v.color = tint;
    out.vertices.push_back(v);
  }
  for (uint32_t i : layout.indices) out.indices.push_back(base + i);
  out.sdfText = true;
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", _text);
  int size = _fontSize;
  v.Field("fontSize", size);
  // Goes through the setter so that a size of zero or less becomes 1.
  SetFontSize(size);
  v.Field("alignment", alignment);
  v.Field("fontStyle", fontStyle);
  v.Field("wrap", wrap);
  v.Field("lineSpacing", lineSpacing);
  v.Field("outlineWidth", outlineWidth);
  v.Field("outlineColor", outlineColor);
  v.Field("softness", softness);
}
