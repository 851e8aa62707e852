#pragma once
#include <optional>
#include <regex>
#include <string>
#include <vector>

// A table-driven English inflector: ordered regular-expression rules (the last added wins),
// irregular pairs and uncountable words. The tables are built on first use and then read-only.
namespace StringUtils::Inflector {
class Rule {
 public:
  Rule(const std::string& pattern, std::string replacement);
  // Every match replaced, or nothing when the pattern does not match.
  std::optional<std::string> Apply(const std::string& word) const;

 private:
  std::regex _regex;
  std::string _replacement;
};

std::string Pluralize(const std::string& word);
std::string Singularize(const std::string& word);
std::string Titleize(const std::string& word);
std::string Humanize(const std::string& lowercaseAndUnderscoredWord);
std::string Pascalize(const std::string& lowercaseAndUnderscoredWord);
std::string Camelize(const std::string& lowercaseAndUnderscoredWord);
std::string Underscore(const std::string& pascalCasedWord);
// First character upper-cased and the rest lower-cased; throws on an empty text.
std::string Capitalize(const std::string& word);
std::string Uncapitalize(const std::string& word);
// Parses a decimal integer (white space and a sign allowed) and appends the suffix to the text.
std::string Ordinalize(const std::string& numberString);
std::string Ordinalize(int number);
std::string Dasherize(const std::string& underscoredWord);
}  // namespace StringUtils::Inflector
