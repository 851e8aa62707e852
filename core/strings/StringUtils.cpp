/*
 * Puts numbers and times into English or clock text, and rewrites or filters strings. The
 * functions that inspect characters mostly decode the UTF-8 into code points, test or map each
 * one, and append to a new string. Variableize builds on Santise, which can call ReplaceDiacritics
 * first; plural, singular and ordinal forms are passed on to Inflector.
 */
#include "core/strings/StringUtils.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>

#include "core/strings/Utf8.h"
#include "engine/base/LibraryError.h"

namespace StringUtils {
namespace {
bool IsVowel(char32_t c) {
  switch (c) {
    case U'a':
    case U'e':
    case U'i':
    case U'o':
    case U'u':
    case U'A':
    case U'E':
    case U'I':
    case U'O':
    case U'U': return true;
    default: return false;
  }
}
bool IsAsciiNumber(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
// These are the gaps that digits and letters leave in printable ASCII. Space (32) is not among
// them, so Santise tests it separately.
bool IsAsciiPunctuation(char32_t c) {
  return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

const char* const kUnits[20] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two entries only keep value / 10 usable as an index; values below 20 are taken from
// kUnits instead.
const char* const kTens[10] = {"zero",  "ten",   "twenty",  "thirty", "forty",
                               "fifty", "sixty", "seventy", "eighty", "ninety"};

// 64-bit so that the smallest int has a positive counterpart.
std::string Words(long long value) {
  if (value == 0) return "zero";
  if (value < 0) return "negative " + Words(-value);
  std::string text;
  // Spells the quotient by recursion, then leaves the remainder in `value` for the next step.
  // 234567 gives Words(234) plus " thousand", then 567 goes on to the hundreds. Recursion also
  // covers quotients above 999, such as the 2147 million in the largest int.
  auto group = [&](long long scale, const char* word) {
    if (!text.empty()) text += ' ';
    text += Words(value / scale);
    text += word;
    value %= scale;
  };
  if (value >= 1000000) group(1000000, " million");
  if (value > 999) group(1000, " thousand");
  if (value > 99) group(100, " hundred");
  if (value > 0) {
    // "and" appears only between a larger group and a remainder below 100: 1005 is "one thousand
    // and five", 1100 is "one thousand one hundred".
    if (!text.empty()) text += " and ";
    if (value < 20) {
      text += kUnits[value];
    } else {
      text += kTens[value / 10];
      if (value % 10 != 0) {
        text += '-';
        text += kUnits[value % 10];
      }
    }
  }
  return text;
}

std::string TwoDigits(long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}
}  // namespace

std::string RemoveWhiteSpace(const std::string& str) {
  std::string out;
  for (char32_t c : Utf8::Decode(str))
    if (!Utf8::IsWhiteSpace(c)) Utf8::Append(out, c);
  return out;
}

std::string ReplaceSmartCharacters(const std::string& str) {
  std::string out;
  for (char32_t c : Utf8::Decode(str)) {
    switch (c) {
      case 0x2013:
      case 0x2014:
      case 0x2015: out += '-'; break;
      case 0x2017: out += '_'; break;
      case 0x2018:
      case 0x2019:
      case 0x201B:
      case 0x2032: out += '\''; break;
      case 0x201A: out += ','; break;
      case 0x201C:
      case 0x201D:
      case 0x201E:
      case 0x2033: out += '"'; break;
      case 0x2026: out += "..."; break;
      default: Utf8::Append(out, c);
    }
  }
  return out;
}

std::string JoinParameters(bool oneLine, const std::vector<std::string>& texts) {
  std::string out;
  for (size_t i = 0; i < texts.size(); i++) {
    if (i > 0) out += oneLine ? ", " : "\n";
    out += texts[i];
  }
  return out;
}

std::string JoinNamedParameters(bool oneLine, const std::vector<std::string>& namesAndValues) {
  std::string out;
  for (size_t i = 0; i < namesAndValues.size(); i += 2) {
    if (i > 0) out += oneLine ? ", " : "\n";
    out += namesAndValues[i];
    out += ": ";
    // The text built so far is local, so the throw discards it and the caller gets no partial
    // result.
    if (i + 1 >= namesAndValues.size())
      throw LibraryError("Index was outside the bounds of the array.", LibraryError::Kind::IndexOutOfRange);
    out += namesAndValues[i + 1];
  }
  return out;
}

std::string SplitIntoLines(const std::string& text, int maxCharsInLine) {
  int lines = 1;
  return SplitIntoLines(text, maxCharsInLine, lines);
}

std::string SplitIntoLines(const std::string& text, int maxCharsInLine, int& numLines) {
  std::string out;
  int count = 0;
  numLines = 1;
  for (char32_t c : Utf8::Decode(text)) {
    // The white space itself is replaced by the break, and a word is never split, so lines can run
    // past the limit. With a limit of 5, "one two three" becomes "one two" and "three": the first
    // space comes at count 3, the second at 7.
    if (Utf8::IsWhiteSpace(c) && count >= maxCharsInLine) {
      out += '\n';
      count = 0;
      numLines++;
    } else {
      Utf8::Append(out, c);
      count += Utf8::Utf16Length(c);
    }
  }
  return out;
}

std::string Capitalise(const std::string& word) {
  auto cps = Utf8::Decode(word);
  if (cps.empty()) throw LibraryError("Index was out of range.", LibraryError::Kind::IndexOutOfRange);
  // The other characters keep their case, unlike in Inflector::Capitalize.
  cps[0] = Utf8::ToUpper(cps[0]);
  return Utf8::Encode(cps);
}

std::string GetNameOfInt(int value) { return Words(value); }

std::string GetTimeString(float time) {
  if (time <= 0) return "00:00";
  // Added to a zero date-time, which keeps whole milliseconds.
  const auto ms = static_cast<long long>(static_cast<double>(time) * 1000.0 + 0.5);
  // Each unit is wrapped by the next larger one, and part seconds are dropped: 75.5 gives 75500
  // ms, so 1 minute and 15 seconds, "01:15". 90000 seconds is 25 hours and shows as "01:00:00".
  const long long hours = ms / 3600000 % 24, minutes = ms / 60000 % 60, seconds = ms / 1000 % 60;
  if (time < 60) return "00:" + TwoDigits(seconds);
  if (time < 3600) return TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string Titelize(const std::string& input) {
  const auto cps = Utf8::Decode(input);
  std::string out;
  bool first = true;
  for (size_t i = 0; i < cps.size(); i++) {
    const char32_t c = cps[i];
    if (!IsAsciiLetter(c) && !IsAsciiNumber(c)) continue;
    if (first) {
      Utf8::Append(out, Utf8::ToUpper(c));
      first = false;
      continue;
    }
    // Looks at the raw input, including characters that were skipped; i is at least 1 because the
    // first kept character was handled above. Only white space or a lower-to-upper step starts a
    // word, so "sound_manager" gives "Soundmanager" and "HUDPanel" stays whole. A run of spaces
    // yields one space, since it is written together with the next kept character.
    const char32_t prev = cps[i - 1];
    if (Utf8::IsWhiteSpace(prev) || (Utf8::IsUpper(c) && Utf8::IsLower(prev))) {
      out += ' ';
      Utf8::Append(out, Utf8::ToUpper(c));
    } else {
      Utf8::Append(out, c);
    }
  }
  return out;
}

std::string Variableize(const std::string& input, bool lowercaseFirstLetter, bool addUnderscorePrefix) {
  std::string s = Santise(input, false, false);
  if (lowercaseFirstLetter) {
    // Reached when the filter leaves nothing, as with "!?". Without lowercaseFirstLetter the same
    // input gives an empty text or just "_".
    if (s.empty()) throw LibraryError("Index was out of range.", LibraryError::Kind::ArgumentOutOfRange, "length");
    s[0] = static_cast<char>(Utf8::ToLower(static_cast<char32_t>(s[0])));  // Santise leaves ASCII only
  }
  return addUnderscorePrefix ? "_" + s : s;
}

std::string Santise(const std::string& input, bool allowPunctuationAndSpaces, bool replaceDiacritics) {
  if (input.empty()) return {};
  // Has to run before the filter, which would drop an accented letter entirely: "Café" gives
  // "Cafe" with the replacement and "Caf" without.
  const std::string text = replaceDiacritics ? ReplaceDiacritics(input) : input;
  std::string out;
  for (char32_t c : Utf8::Decode(text)) {
    const bool keep = allowPunctuationAndSpaces
                          ? (IsAsciiLetter(c) || IsAsciiNumber(c) || c == U' ' || IsAsciiPunctuation(c))
                          : (IsAsciiLetter(c) || IsAsciiNumber(c) || c == U'_');
    if (keep) out += static_cast<char>(c);
  }
  return out;
}

std::string ReplaceDiacritics(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // One check covers both calls, because ICU functions do nothing when the status already holds a
  // failure. Each failure in this function returns the input unchanged.
  if (U_FAILURE(status)) return text;
  icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString::fromUTF8(text), status);
  if (U_FAILURE(status)) return text;
  icu::UnicodeString stripped;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    // Decomposition has split "é" into "e" and a combining accent, and only the accent is dropped
    // here. Letters with no decomposition, such as "ø", stay. The index moves by one or two UTF-16
    // units, so surrogate pairs are kept together.
    if (u_charType(c) != U_NON_SPACING_MARK) stripped.append(c);
    i += U16_LENGTH(c);
  }
  icu::UnicodeString composed = nfc->normalize(stripped, status);
  if (U_FAILURE(status)) return text;
  std::string out;
  composed.toUTF8String(out);
  return out;
}

std::string Ordinalize(int number) { return Inflector::Ordinalize(number); }
std::string Pluralise(const std::string& word) { return Inflector::Pluralize(word); }

std::string Pluralise(const std::string& word, int count, bool includeArticle) {
  // Zero and negative counts take the plural too, and includeArticle has no effect on them.
  if (count != 1) return Inflector::Pluralize(word);
  return includeArticle ? AddArticle(word) : word;
}

std::string AddArticle(const std::string& word) {
  if (word.empty())
    throw LibraryError("Index was outside the bounds of the array.", LibraryError::Kind::IndexOutOfRange);
  return (IsVowel(static_cast<unsigned char>(word[0])) ? "an " : "a ") + word;
}

std::string Singularise(const std::string& pluralWord) { return Inflector::Singularize(pluralWord); }
}  // namespace StringUtils
