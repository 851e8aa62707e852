#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Byte forms of the game's UTF-8 texts. Malformed input decodes to U+FFFD, never fails.
enum class TextEncoding { Utf16LittleEndian, Utf8, Ascii };

namespace TextEncodings {
std::vector<uint8_t> Encode(const std::string& text, TextEncoding encoding);
// A trailing odd byte of UTF-16 and an unpaired surrogate each become U+FFFD.
std::string Decode(const uint8_t* bytes, size_t count, TextEncoding encoding);
}  // namespace TextEncodings
