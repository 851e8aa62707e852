/*
 * Rasterises a fixed set of characters from a font file into one distance-field atlas and answers
 * metric queries by scaling the baked numbers. Load first tries the cache file, and only when
 * ReadCache rejects it does Bake run FreeType and WriteCache save the result. Both routes fill the
 * same metrics, glyph map and atlas bytes, which GpuTexture later uploads on demand. DecodeUtf8
 * stands apart and turns text into the code points used as glyph keys.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Debug.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/GpuContext.h"

namespace {
// Opens each cache file and identifies its layout. ReadCache compares all eight bytes, so changing
// them makes existing caches get baked again.
constexpr char kMagic[8] = {'C', 'O', 'S', 'D', 'F', '0', '0', '1'};
constexpr int kAtlasWidth = 1024;
// Empty pixels kept between neighbouring glyphs and at the atlas border, so linear filtering at a
// quad's edge does not pick up another glyph.
constexpr int kPad = 1;

// Yields 330 code points: 95 ASCII, 224 Latin and 11 listed singly. The gap from 127 to 159 holds
// control characters with nothing to draw. U+FFFD is included because DecodeUtf8 emits it for
// malformed input.
std::vector<uint32_t> Charset() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; c++) cps.push_back(c);
  for (uint32_t c = 160; c < 384; c++) cps.push_back(c);  // Latin-1 and Latin Extended-A
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2122u, 0xFFFDu})
    cps.push_back(c);
  return cps;
}

const char* DefaultFontPath() {
  static const char* const candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                           "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
  for (const char* c : candidates)
    if (std::filesystem::exists(c)) return c;
  // With no candidate present, a path is still returned, so Bake's error message can name a file.
  return candidates[0];
}
}  // namespace

// The lead byte gives the count of continuation bytes, n, and the top bits of the code point; each
// continuation byte then adds six bits. For E2 82 AC, n is 2 and cp goes 0x2, 0x82, 0x20AC, the
// euro sign.
std::vector<uint32_t> DecodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n;
    uint32_t cp;
    if (c < 0x80) {
      out.push_back(c);
      i++;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1;
      cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2;
      cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3;
      cp = c & 0x07u;
    } else {
      out.push_back(0xFFFD);
      i++;
      continue;
    }
    bool ok = true;
    for (size_t k = 1; ok && k <= n; k++) {
      // The length test comes first, so a sequence cut off by the end of the string fails without
      // reading past it.
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so decoding resumes at the very next byte. E2 82 41 gives
      // U+FFFD twice, then 'A', and the valid letter is not swallowed.
      i++;
      continue;
    }
    out.push_back(cp);
    i += n + 1;
  }
  return out;
}

// The static is initialised on the first call only. If loading fails, the font stays unloaded for
// the rest of the run and later calls do not retry.
Font& Font::Default() {
  static Font f = [] {
    Font font;
#ifdef CO_CACHE_DIR
    std::string cache = std::string(CO_CACHE_DIR) + "/font-dejavusans-sdf.bin";
#else
    // An empty path makes Load skip both reading and writing the cache.
    std::string cache;
#endif
    font.Load(DefaultFontPath(), cache);
    return font;
  }();
  return f;
}

// Scales a copy of the baked entry: at size 24 with a bake size of 48, an advance of 30 becomes
// 15. The uv stays as it is because it is relative to the atlas, not to the text size. On false,
// info is left untouched.
bool Font::GetCharacterInfo(uint32_t cp, CharacterInfo& info, int size, FontStyle) const {
  auto it = _glyphs.find(cp);
  if (it == _glyphs.end()) return false;
  float s = Scale(size);
  info = it->second;
  info.advance *= s;
  info.minX *= s;
  info.maxX *= s;
  info.minY *= s;
  info.maxY *= s;
  info.quad = Rect(info.quad.x * s, info.quad.y * s, info.quad.width * s, info.quad.height * s);
  return true;
}

// A cache hit returns before the font file is opened. A fresh bake is marked loaded before the
// cache is written, so the font is usable whether or not that write succeeds.
bool Font::Load(const std::string& fontPath, const std::string& cachePath) {
  if (!cachePath.empty() && ReadCache(cachePath)) return _loaded = true;
  if (!Bake(fontPath)) return false;
  _loaded = true;
  if (!cachePath.empty()) WriteCache(cachePath);
  return true;
}

bool Font::Bake(const std::string& fontPath) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) {
    Debug::LogError("font: cannot start FreeType");
    return false;
  }
  // Read through Files (an Android build reads packaged files); the face uses the bytes until done.
  std::vector<uint8_t> fontBytes;
  FT_Face face;
  if (!Files::ReadAllBytes(fontPath, fontBytes) ||
      FT_New_Memory_Face(lib, fontBytes.data(), static_cast<FT_Long>(fontBytes.size()), 0, &face)) {
    Debug::LogError("font: cannot open '" + fontPath + "'");
    FT_Done_FreeType(lib);
    return false;
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(_bakeSize));
  // FreeType reports these metrics in 1/64 pixel, so 96 means 1.5. Its descender is negative below
  // the baseline, hence the sign flip for the positive value that descent() returns.
  _ascent = static_cast<float>(face->size->metrics.ascender) / 64.0f;
  _descent = -static_cast<float>(face->size->metrics.descender) / 64.0f;
  _lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;

  struct Baked {
    CharacterInfo info;
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    int left = 0, top = 0;
  };
  std::vector<Baked> baked;
  for (uint32_t cp : Charset()) {
    // Glyph index 0 means the face lacks the character. Skipping it keeps the missing-glyph box
    // out of the atlas and lets HasCharacter answer false. Space is exempt, since text needs its
    // advance.
    if (cp != 32 && FT_Get_Char_Index(face, cp) == 0) continue;
    if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT)) continue;
    FT_GlyphSlot slot = face->glyph;
    Baked b;
    b.info.index = cp;
    b.info.advance = static_cast<float>(slot->advance.x) / 64.0f;
    b.info.minX = static_cast<float>(slot->metrics.horiBearingX) / 64.0f;
    b.info.maxX = b.info.minX + static_cast<float>(slot->metrics.width) / 64.0f;
    b.info.maxY = static_cast<float>(slot->metrics.horiBearingY) / 64.0f;
    b.info.minY = b.info.maxY - static_cast<float>(slot->metrics.height) / 64.0f;
    // The ink box is taken from the outline metrics above, before rendering, because the
    // distance-field bitmap is larger by its margin. A glyph without ink, such as space, keeps w
    // at 0 and carries only metrics.
    if (slot->metrics.width > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0) {
      const FT_Bitmap& bm = slot->bitmap;
      b.w = static_cast<int>(bm.width);
      b.h = static_cast<int>(bm.rows);
      b.left = slot->bitmap_left;
      b.top = slot->bitmap_top;
      b.pixels.resize(static_cast<size_t>(b.w) * b.h);
      // Rows are copied one by one because the bitmap's pitch may differ from its width. The copy
      // is needed because the next FT_Load_Char reuses the slot.
      for (int y = 0; y < b.h; y++)
        std::memcpy(&b.pixels[static_cast<size_t>(y) * b.w], bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch,
                    static_cast<size_t>(b.w));
    }
    baked.push_back(std::move(b));
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);

  // Shelf packing, tallest first.
  std::vector<size_t> order(baked.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  // Sorting indices rather than glyphs keeps baked and at aligned. Tallest first means a shelf's
  // first glyph sets its height, so little space is lost above the others.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return baked[a].h > baked[b].h; });
  int x = kPad, y = kPad, shelf = 0;
  std::vector<std::pair<int, int>> at(baked.size());
  for (size_t i : order) {
    Baked& b = baked[i];
    if (b.w == 0) continue;
    // A glyph 40 wide placed at x 1 moves x to 42. When the next one plus its padding would pass
    // 1024, a new shelf starts below the tallest glyph of the current one.
    if (x + b.w + kPad > kAtlasWidth) {
      x = kPad;
      y += shelf + kPad;
      shelf = 0;
    }
    at[i] = {x, y};
    x += b.w + kPad;
    shelf = std::max(shelf, b.h);
  }
  // Doubles until the last shelf and its padding fit: 300 used rows give a height of 512.
  int height = 64;
  while (height < y + shelf + kPad) height *= 2;
  _atlasW = kAtlasWidth;
  _atlasH = height;
  _atlas.assign(static_cast<size_t>(_atlasW) * _atlasH, 0);
  _glyphs.clear();
  for (size_t i = 0; i < baked.size(); i++) {
    Baked& b = baked[i];
    if (b.w > 0) {
      auto [ax, ay] = at[i];
      // Atlas row 0 is the bottom row of the texture; glyph bitmaps run from the top.
      for (int row = 0; row < b.h; row++)
        std::memcpy(&_atlas[static_cast<size_t>(ay + (b.h - 1 - row)) * _atlasW + ax],
                    &b.pixels[static_cast<size_t>(row) * b.w], static_cast<size_t>(b.w));
      // FreeType's top is the distance from the baseline up to the bitmap's first row, so top
      // minus height is the quad's lower edge in y-up coordinates.
      b.info.quad = Rect(static_cast<float>(b.left), static_cast<float>(b.top - b.h), static_cast<float>(b.w),
                         static_cast<float>(b.h));
      b.info.uv = Rect(static_cast<float>(ax) / _atlasW, static_cast<float>(ay) / _atlasH,
                       static_cast<float>(b.w) / _atlasW, static_cast<float>(b.h) / _atlasH);
    }
    _glyphs[b.info.index] = b.info;
  }
  return !_glyphs.empty();
}

namespace {
// Reads a cache file front to back; false from the first read past its end.
struct ByteReader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  bool ok = true;
  ByteReader& read(void* out, size_t n) {
    // at never exceeds the size, so the subtraction cannot wrap. After one failure later reads do
    // nothing, which lets a caller make several reads and test once.
    if (!ok || bytes.size() - at < n) {
      ok = false;
      return *this;
    }
    std::memcpy(out, bytes.data() + at, n);
    at += n;
    return *this;
  }
  bool operator!() const { return !ok; }
};
}  // namespace

// Reads in exactly the order WriteCache writes. Everything goes into locals first, and members
// change only after the last read succeeds, so a rejected file leaves the font as it was for Bake.
bool Font::ReadCache(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!Files::ReadAllBytes(path, bytes)) return false;
  ByteReader in{bytes};
  char magic[8];
  int32_t header[3];
  float metrics[3];
  uint32_t count = 0;
  in.read(magic, 8);
  in.read(reinterpret_cast<char*>(header), sizeof header);
  in.read(reinterpret_cast<char*>(metrics), sizeof metrics);
  in.read(reinterpret_cast<char*>(&count), sizeof count);
  // The reader's state is tested first, since a short file leaves these arrays unset. The limits
  // bound what a damaged header can request: at most 1024 by 8192, or 8 MiB, of atlas.
  if (!in || std::memcmp(magic, kMagic, 8) != 0 || header[0] != _bakeSize || header[1] != kAtlasWidth ||
      header[2] <= 0 || header[2] > 8192 || count > 100000)
    return false;
  std::unordered_map<uint32_t, CharacterInfo> glyphs;
  for (uint32_t i = 0; i < count; i++) {
    CharacterInfo c;
    // Records are raw CharacterInfo bytes, so changing that struct's layout changes the file
    // format, which kMagic identifies.
    in.read(reinterpret_cast<char*>(&c), sizeof c);
    if (!in) return false;
    glyphs[c.index] = c;
  }
  std::vector<uint8_t> atlas(static_cast<size_t>(header[1]) * header[2]);
  in.read(reinterpret_cast<char*>(atlas.data()), static_cast<std::streamsize>(atlas.size()));
  if (!in) return false;
  _atlasW = header[1];
  _atlasH = header[2];
  _lineHeight = metrics[0];
  _ascent = metrics[1];
  _descent = metrics[2];
  _glyphs = std::move(glyphs);
  _atlas = std::move(atlas);
  return true;
}

void Font::WriteCache(const std::string& path) const {
  // put does no bounds check, so this sum must cover every put below: 36 fixed bytes, then the
  // glyph records, then the atlas.
  std::vector<uint8_t> bytes(8 + 3 * sizeof(int32_t) + 3 * sizeof(float) + sizeof(uint32_t) +
                             _glyphs.size() * sizeof(CharacterInfo) + _atlas.size());
  size_t at = 0;
  auto put = [&](const void* p, size_t n) {
    std::memcpy(bytes.data() + at, p, n);
    at += n;
  };
  int32_t header[3] = {_bakeSize, _atlasW, _atlasH};
  float metrics[3] = {_lineHeight, _ascent, _descent};
  auto count = static_cast<uint32_t>(_glyphs.size());
  put(kMagic, 8);
  put(header, sizeof header);
  put(metrics, sizeof metrics);
  put(&count, sizeof count);
  for (auto& [cp, info] : _glyphs) put(&info, sizeof info);
  put(_atlas.data(), _atlas.size());
  WriteFileBytes(path, bytes);
}

// Uploads on first use and again when the GPU context generation has changed, since a texture name
// from an earlier context means nothing in the new one. Returns 0 when there is no font or no
// context.
unsigned Font::GpuTexture() {
  if (!_loaded || !GpuContext::Available()) return 0;
  if (_tex && GpuContext::IsCurrent(_gpuGeneration)) return _tex;
  glGenTextures(1, &_tex);
  _gpuGeneration = GpuContext::Generation();
  glBindTexture(GL_TEXTURE_2D, _tex);
  // Atlas rows are packed with no padding between them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _atlasW, _atlasH, 0, GL_RED, GL_UNSIGNED_BYTE, _atlas.data());
  // Linear filtering blends neighbouring distances, which keeps the outline smooth when text is
  // drawn at other sizes.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return _tex;
}
