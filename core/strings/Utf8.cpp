/*
 * Converts UTF-8 text to code points and back, and tests or maps single code points with ICU's
 * character data. The text operations decode the whole input, work on code points and encode the
 * result again through Append, so malformed input bytes come out as an encoded U+FFFD.
 */
#include "core/strings/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Utf8 {
std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  // A code point takes at least one byte, so the byte count is an upper bound and the loop never
  // reallocates.
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  int32_t i = 0;
  const auto n = static_cast<int32_t>(text.size());
  while (i < n) {
    UChar32 c;
    // Moves i past the sequence it reads and leaves c negative when that sequence is ill-formed.
    U8_NEXT(s, i, n, c);
    out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
  }
  return out;
}

void Append(std::string& out, char32_t cp) {
  uint8_t buf[4];
  int32_t len = 0;
  // U8_APPEND only ever sets this flag, so it has to start false.
  UBool error = false;
  U8_APPEND(buf, len, 4, static_cast<UChar32>(cp), error);
  if (error) {
    // Surrogates such as U+D800 and values above U+10FFFF end here. U+FFFD itself can be encoded,
    // so the recursion stops after one step.
    Append(out, U'\uFFFD');
    return;
  }
  out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
}

std::string Encode(const std::vector<char32_t>& cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t c : cps) Append(out, c);
  return out;
}

bool IsWhiteSpace(char32_t cp) {
  // The separators plus the C0 controls tab to carriage return and next line.
  if ((cp >= 0x09 && cp <= 0x0D) || cp == 0x85) return true;
  const auto cat = u_charType(static_cast<UChar32>(cp));
  return cat == U_SPACE_SEPARATOR || cat == U_LINE_SEPARATOR || cat == U_PARAGRAPH_SEPARATOR;
}

bool IsUpper(char32_t cp) { return u_charType(static_cast<UChar32>(cp)) == U_UPPERCASE_LETTER; }
bool IsLower(char32_t cp) { return u_charType(static_cast<UChar32>(cp)) == U_LOWERCASE_LETTER; }
char32_t ToUpper(char32_t cp) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp))); }
char32_t ToLower(char32_t cp) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp))); }

std::string ToLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Maps one code point to one code point, without locale or context rules.
  for (char32_t c : Decode(text)) Append(out, ToLower(c));
  return out;
}

int Utf16Length(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }

std::string Trim(std::string_view text) {
  auto cps = Decode(text);
  size_t begin = 0, end = cps.size();
  while (begin < end && IsWhiteSpace(cps[begin])) begin++;
  while (end > begin && IsWhiteSpace(cps[end - 1])) end--;
  // Text that is all white space leaves begin equal to end and gives an empty string.
  return Encode(std::vector<char32_t>(cps.begin() + static_cast<std::ptrdiff_t>(begin),
                                      cps.begin() + static_cast<std::ptrdiff_t>(end)));
}
}  // namespace Utf8
