#pragma once
#include <string>
#include <string_view>
#include <vector>

// Code-point helpers for the UTF-8 texts; malformed bytes read as U+FFFD.
namespace Utf8 {
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t cp);
std::string Encode(const std::vector<char32_t>& cps);

// Unicode properties of one code point.
bool IsWhiteSpace(char32_t cp);
bool IsUpper(char32_t cp);
bool IsLower(char32_t cp);
char32_t ToUpper(char32_t cp);
char32_t ToLower(char32_t cp);
std::string ToLower(std::string_view text);
// Without the white space at both ends.
std::string Trim(std::string_view text);
// Length in UTF-16 code units.
int Utf16Length(char32_t cp);
}  // namespace Utf8
