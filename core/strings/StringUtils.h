#pragma once
#include <string>
#include <vector>

#include "core/strings/Inflector.h"
#include "core/strings/TextForm.h"

// Values as readable English (number words, clock texts, title case, plurals, ordinals,
// articles) and texts cleaned into identifiers. Texts are UTF-8.
namespace StringUtils {
std::string RemoveWhiteSpace(const std::string& str);
std::string ReplaceSmartCharacters(const std::string& str);

// Text forms joined by ", " (one line) or by line breaks.
std::string JoinParameters(bool oneLine, const std::vector<std::string>& texts);
// Pairs of name and value texts; an odd count throws after appending the unpaired name.
std::string JoinNamedParameters(bool oneLine, const std::vector<std::string>& namesAndValues);
template <class... Ts>
std::string GetParameterList(bool oneLine, const Ts&... values) {
  return JoinParameters(oneLine, {TextForm::Of(values)...});
}
template <class... Ts>
std::string GetNamedParameterList(bool oneLine, const Ts&... namesAndValues) {
  return JoinNamedParameters(oneLine, {TextForm::Of(namesAndValues)...});
}

// Breaks at the first white space at or after `maxCharsInLine` characters (UTF-16 units).
std::string SplitIntoLines(const std::string& text, int maxCharsInLine);
std::string SplitIntoLines(const std::string& text, int maxCharsInLine, int& numLines);

// Upper-cases the first character; throws on an empty text.
std::string Capitalise(const std::string& word);
std::string GetNameOfInt(int value);
// Seconds as "mm:ss" or "hh:mm:ss" (hours of the day).
std::string GetTimeString(float time);
// "runtimeSoundPool" -> "Runtime Sound Pool"; keeps only ASCII letters and digits.
std::string Titelize(const std::string& input);
std::string Variableize(const std::string& input, bool lowercaseFirstLetter, bool addUnderscorePrefix);
std::string Santise(const std::string& input, bool allowPunctuationAndSpaces, bool replaceDiacritics);
// Canonical decomposition, non-spacing marks removed, recomposed.
std::string ReplaceDiacritics(const std::string& text);

std::string Ordinalize(int number);
std::string Pluralise(const std::string& word);
std::string Pluralise(const std::string& word, int count, bool includeArticle = false);
std::string AddArticle(const std::string& word);
std::string Singularise(const std::string& pluralWord);
}  // namespace StringUtils
