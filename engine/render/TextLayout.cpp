/*
 * Lays out text in two passes: the first decodes it into lines of glyphs with their pen positions
 * and widths, the second turns each visible glyph into a quad. The widths must be complete first,
 * since alignment and anchor depend on the longest line. Positions stay in font pixels until
 * `unit` scales them on output.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

TextLayout TextLayout::Build(const Font& f, const std::string& text, const TextLayoutSettings& s) {
  TextLayout out;
  const int size = std::max(s.fontSize, 1);
  const float unit = s.unit;
  const float lineStep = f.lineHeight(size) * s.lineSpacing;

  // Lines of glyphs first, to know each line's width for alignment.
  struct Placed {
    CharacterInfo info;
    float x;
  };
  // Starting with one line keeps max_element valid and gives empty text a box of zero width and
  // one line's height.
  std::vector<std::vector<Placed>> lines(1);
  std::vector<float> widths(1, 0.0f);
  CharacterInfo space;
  const bool haveSpace = f.GetCharacterInfo(' ', space, size, s.style);
  for (uint32_t cp : DecodeUtf8(text)) {
    if (cp == '\n') {
      lines.emplace_back();
      widths.push_back(0.0f);
      continue;
    }
    if (cp == '\r') continue;
    if (cp == '\t') {
      // A tab adds four space widths to the pen; it does not align to columns.
      if (haveSpace) widths.back() += space.advance * 4;
      continue;
    }
    CharacterInfo info;
    // A character the font lacks is shown as U+FFFD; if that is missing too, it is skipped and
    // takes no width.
    if (!f.GetCharacterInfo(cp, info, size, s.style) && !f.GetCharacterInfo(0xFFFD, info, size, s.style)) continue;
    lines.back().push_back({info, widths.back()});
    widths.back() += info.advance;
  }
  const float width = *std::max_element(widths.begin(), widths.end());
  const float height = f.ascent(size) + f.descent(size) + lineStep * static_cast<float>(lines.size() - 1);

  // The anchor places the box around the origin (y up, pixels).
  int col = static_cast<int>(s.anchor) % 3, row = static_cast<int>(s.anchor) / 3;
  // The column and row come from the order of TextAnchor, which must stay as it is. MiddleCenter
  // is 4, so column 1 and row 1: a 100 by 40 box gets left -50 and top 20.
  float left = col == 0 ? 0.0f : col == 1 ? -width * 0.5f : -width;
  float top = row == 0 ? 0.0f : row == 1 ? height * 0.5f : height;

  for (size_t li = 0; li < lines.size(); li++) {
    float lineLeft = left;
    if (s.alignment == TextAlignment::Center) lineLeft += (width - widths[li]) * 0.5f;
    if (s.alignment == TextAlignment::Right) lineLeft += width - widths[li];
    float baseline = top - f.ascent(size) - lineStep * static_cast<float>(li);
    for (const Placed& p : lines[li]) {
      const Rect& q = p.info.quad;
      // Glyphs without a picture, such as a space, need no quad; their advance is already in the x
      // of those that follow.
      if (q.width <= 0 || q.height <= 0) continue;
      float x0 = (lineLeft + p.x + q.x) * unit, x1 = x0 + q.width * unit;
      float y0 = (baseline + q.y) * unit, y1 = y0 + q.height * unit;
      const Rect& uv = p.info.uv;
      // Indices count from the first of the four vertices about to be added.
      auto base = static_cast<uint32_t>(out.vertices.size());
      Vector3 n = Vector3::back;
      out.vertices.push_back({{x0, y0, 0}, n, Color::white, {uv.x, uv.y}});
      out.vertices.push_back({{x1, y0, 0}, n, Color::white, {uv.x + uv.width, uv.y}});
      out.vertices.push_back({{x1, y1, 0}, n, Color::white, {uv.x + uv.width, uv.y + uv.height}});
      out.vertices.push_back({{x0, y1, 0}, n, Color::white, {uv.x, uv.y + uv.height}});
      out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  out.bounds.SetMinMax(Vector3(left * unit, (top - height) * unit, 0), Vector3((left + width) * unit, top * unit, 0));
  return out;
}
