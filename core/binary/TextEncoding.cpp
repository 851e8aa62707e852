/*
 * Converts text between UTF-8 strings and the bytes of a chosen encoding. ASCII and UTF-16 output
 * is built from code points, and UTF-16 surrogate pairs are split and joined here. What cannot be
 * represented is replaced: '?' in ASCII, U+FFFD for broken UTF-16 input.
 */
#include "core/binary/TextEncoding.h"

#include <string_view>

#include "core/strings/Utf8.h"

namespace TextEncodings {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Low byte first; bits above the lowest 16 are dropped, so larger code points must be split
// beforehand.
void PutUnit(std::vector<uint8_t>& out, char32_t unit) {
  out.push_back(static_cast<uint8_t>(unit & 0xFF));
  out.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
}
std::string DecodeUtf16(const uint8_t* bytes, size_t count) {
  std::string text;
  size_t units = count / 2;
  auto unitAt = [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
  for (size_t i = 0; i < units; ++i) {
    char32_t u = unitAt(i);
    // The bound on i + 1 keeps the look-ahead inside the buffer when a high surrogate comes last.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      char32_t low = unitAt(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        Utf8::Append(text, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    // Just the unpaired unit is replaced; the one after it is decoded on its own.
    Utf8::Append(text, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
  }
  if (count % 2 != 0) Utf8::Append(text, kReplacement);
  return text;
}
}  // namespace

std::vector<uint8_t> Encode(const std::string& text, TextEncoding encoding) {
  std::vector<uint8_t> out;
  switch (encoding) {
    case TextEncoding::Utf8: out.assign(text.begin(), text.end()); break;
    case TextEncoding::Ascii:
      // One '?' stands for a whole code point, whereas Decode below writes one for each non-ASCII
      // byte.
      for (char32_t cp : Utf8::Decode(text)) out.push_back(cp < 0x80 ? static_cast<uint8_t>(cp) : '?');
      break;
    case TextEncoding::Utf16LittleEndian:
      for (char32_t cp : Utf8::Decode(text)) {
        if (cp >= 0x10000) {
          // For U+1F600 this leaves 0xF600: the upper ten bits give D83D and the lower ten give
          // DE00.
          cp -= 0x10000;
          PutUnit(out, 0xD800 + (cp >> 10));
          PutUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
          PutUnit(out, cp);
        }
      }
      break;
  }
  return out;
}

std::string Decode(const uint8_t* bytes, size_t count, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return Utf8::Encode(Utf8::Decode(std::string_view(reinterpret_cast<const char*>(bytes), count)));
    case TextEncoding::Ascii: {
      std::string text;
      for (size_t i = 0; i < count; ++i) text += bytes[i] < 0x80 ? static_cast<char>(bytes[i]) : '?';
      return text;
    }
    case TextEncoding::Utf16LittleEndian: return DecodeUtf16(bytes, count);
  }
  return {};
}
}  // namespace TextEncodings
