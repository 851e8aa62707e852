#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Metrics of one glyph, in pixels at the size asked for; y grows upward from the baseline.
struct CharacterInfo {
  uint32_t index = 0;  // code point
  float advance = 0;
  // Tight ink box.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  float glyphWidth() const { return maxX - minX; }
  float glyphHeight() const { return maxY - minY; }
  // The atlas quad (ink plus the distance-field margin) and its texture coordinates.
  Rect quad;
  Rect uv;
};

// A signed-distance-field atlas of the DejaVu Sans font, baked once with FreeType and cached in
// the build folder. Any size draws from the same atlas.
class Font {
 public:
  static Font& Default();

  bool IsLoaded() const { return _loaded; }
  // False for a code point the font cannot supply.
  bool GetCharacterInfo(uint32_t codepoint, CharacterInfo& info, int size, FontStyle style = FontStyle::Normal) const;
  bool HasCharacter(uint32_t codepoint) const { return _glyphs.count(codepoint) != 0; }
  float lineHeight(int size) const { return _lineHeight * Scale(size); }
  float ascent(int size) const { return _ascent * Scale(size); }
  float descent(int size) const { return _descent * Scale(size); }  // below the baseline, positive
  int bakeSize() const { return _bakeSize; }

  int atlasWidth() const { return _atlasW; }
  int atlasHeight() const { return _atlasH; }
  // Distance values, 0.5 (128) on the outline, larger inside.
  const std::vector<uint8_t>& atlas() const { return _atlas; }
  // Render layer.
  unsigned GpuTexture();

  // Bakes from a font file; false (logged) on failure. `cachePath` may be empty.
  bool Load(const std::string& fontPath, const std::string& cachePath);

 private:
  float Scale(int size) const { return size > 0 ? static_cast<float>(size) / _bakeSize : 1.0f; }
  bool Bake(const std::string& fontPath);
  bool ReadCache(const std::string& path);
  void WriteCache(const std::string& path) const;

  bool _loaded = false;
  int _bakeSize = 48;
  float _lineHeight = 0, _ascent = 0, _descent = 0;
  int _atlasW = 0, _atlasH = 0;
  std::vector<uint8_t> _atlas;
  std::unordered_map<uint32_t, CharacterInfo> _glyphs;
  unsigned _tex = 0;
  uint64_t _gpuGeneration = 0;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);
