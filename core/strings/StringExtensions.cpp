/*
 * Trims, cuts, counts and searches strings byte by byte, returning new values and leaving the
 * arguments unchanged. The removal and cutting functions return the whole text when there is
 * nothing to remove.
 */
#include "core/strings/StringExtensions.h"

namespace StringExtensions {
bool Contains(const std::string& s, char c) { return s.find(c) != std::string::npos; }

std::string Trim(const std::string& s, char trimCharacter) {
  const auto first = s.find_first_not_of(trimCharacter);
  // Text made up only of the trim character ends here, so the search for the last kept character
  // below cannot fail.
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(trimCharacter);
  return s.substr(first, last - first + 1);
}

std::string RemoveFromStart(const std::string& s, const std::string& substring) {
  return s.starts_with(substring) ? s.substr(substring.size()) : s;
}

std::string RemoveFromEnd(const std::string& s, const std::string& substring) {
  return s.ends_with(substring) ? s.substr(0, s.size() - substring.size()) : s;
}

std::string TrimFromLastIndexOF(const std::string& s, char c) {
  const auto i = s.rfind(c);
  // The separator goes too: "a/b/c" cut at '/' gives "a/b".
  return i == std::string::npos ? s : s.substr(0, i);
}

std::string TrimFromLastIndexOF(const std::string& s, const std::string& substring) {
  const auto i = s.rfind(substring);
  return i == std::string::npos ? s : s.substr(0, i);
}

int CountOccurencesOf(const std::string& s, const std::string& substring) {
  // An empty needle would be found at every position forever.
  if (substring.empty()) return 0;
  int count = 0;
  for (auto i = s.find(substring); i != std::string::npos; i = s.find(substring, i + substring.size())) count++;
  return count;
}

int CountOccurencesOf(const std::string& s, char c) {
  int count = 0;
  for (char x : s)
    if (x == c) count++;
  return count;
}

int NthIndexOf(const std::string& s, int n, const std::string& match) {
  if (n < 1) return -1;
  size_t from = 0;
  for (int k = 1;; k++) {
    const auto i = s.find(match, from);
    if (i == std::string::npos) return -1;
    if (k == n) return static_cast<int>(i);
    // Advancing by one byte lets matches overlap: the second "aa" in "aaaa" is at 1. It also ends
    // the search for an empty match, once `from` passes the end of the text.
    from = i + 1;
  }
}

int NthIndexOf(const std::string& s, int n, char c) { return NthIndexOf(s, n, std::string(1, c)); }
}  // namespace StringExtensions
