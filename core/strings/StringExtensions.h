#pragma once
#include <string>

#include "core/strings/TextForm.h"

// Small operations on texts and text builders (a builder is a std::string being appended to).
// Indexes are byte offsets into the UTF-8 text; a `char` argument is one byte (ASCII).
namespace StringExtensions {
bool Contains(const std::string& s, char c);
std::string Trim(const std::string& s, char trimCharacter);
std::string RemoveFromStart(const std::string& s, const std::string& substring);
std::string RemoveFromEnd(const std::string& s, const std::string& substring);
std::string TrimFromLastIndexOF(const std::string& s, char c);
std::string TrimFromLastIndexOF(const std::string& s, const std::string& substring);
// Non-overlapping occurrences; an empty substring occurs 0 times.
int CountOccurencesOf(const std::string& s, const std::string& substring);
int CountOccurencesOf(const std::string& s, char c);
// Start of the n-th occurrence (from 1; occurrences may overlap), or -1.
int NthIndexOf(const std::string& s, int n, const std::string& match);
int NthIndexOf(const std::string& s, int n, char c);
inline bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
inline bool IsNullOrEmpty(const char* s) { return !s || !*s; }
inline bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }

inline void Clear(std::string& stringBuilder) { stringBuilder.clear(); }
template <class A, class B>
void Append(std::string& sb, const A& obj1, const B& obj2) {
  sb += TextForm::Of(obj1);
  sb += TextForm::Of(obj2);
}
template <class A, class B, class C>
void Append(std::string& sb, const A& obj1, const B& obj2, const C& obj3) {
  Append(sb, obj1, obj2);
  sb += TextForm::Of(obj3);
}
template <class A, class B>
void AppendLine(std::string& sb, const A& obj1, const B& obj2) {
  Append(sb, obj1, obj2);
  sb += '\n';
}
template <class A, class B, class C>
void AppenLine(std::string& sb, const A& obj1, const B& obj2, const C& obj3) {
  Append(sb, obj1, obj2, obj3);
  sb += '\n';
}
}  // namespace StringExtensions
