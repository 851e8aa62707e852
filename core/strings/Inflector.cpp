/*
 * Inflects English words and converts identifiers between naming styles. Pluralize and Singularize
 * share one set of tables and one matcher, which hands uncountable words back as they are and
 * otherwise stops at the first rule that matches. A special case must therefore be added after the
 * general rule it overrides. The style functions are chains: Titleize runs Underscore, Humanize
 * and Capitalize, while Camelize runs Pascalize and Uncapitalize. Both Ordinalize overloads end in
 * the same suffix picker.
 */
#include "core/strings/Inflector.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "core/strings/TextForm.h"
#include "core/strings/Utf8.h"
#include "engine/base/LibraryError.h"

namespace StringUtils::Inflector {
namespace {
struct Tables {
  std::vector<Rule> plurals;
  std::vector<Rule> singulars;
  std::vector<std::string> uncountables;

  void AddPlural(const std::string& rule, const std::string& replacement) { plurals.emplace_back(rule, replacement); }
  void AddSingular(const std::string& rule, const std::string& replacement) {
    singulars.emplace_back(rule, replacement);
  }
  // Adds one rule in each direction. For person/people the plural rule is "(p)erson$" with
  // "$1eople": the captured first letter keeps its case, so "Person" gives "People". Both forms
  // must start with the same letter, because the replacement takes its first letter from the
  // input. The pattern has no start anchor, so man/men also turns "woman" into "women".
  void AddIrregular(const std::string& singular, const std::string& plural) {
    const std::string_view s = singular, p = plural;
    AddPlural(TextForm::Concat({"(", s.substr(0, 1), ")", s.substr(1), "$"}), TextForm::Concat({"$1", p.substr(1)}));
    AddSingular(TextForm::Concat({"(", p.substr(0, 1), ")", p.substr(1), "$"}), TextForm::Concat({"$1", s.substr(1)}));
  }
  void AddUncountable(const std::string& word) { uncountables.push_back(Utf8::ToLower(word)); }

  Tables() {
    AddPlural("$", "s");
    AddPlural("s$", "s");
    AddPlural("(ax|test)is$", "$1es");
    AddPlural("(octop|vir|alumn|fung)us$", "$1i");
    AddPlural("(alias|status)$", "$1es");
    AddPlural("(bu)s$", "$1ses");
    AddPlural("(buffal|tomat|volcan)o$", "$1oes");
    AddPlural("([ti])um$", "$1a");
    AddPlural("sis$", "ses");
    // Only one of the two groups takes part in a match and the other expands to nothing: "wife"
    // gives "wives" through $1, "half" gives "halves" through $2.
    AddPlural("(?:([^f])fe|([lr])f)$", "$1$2ves");
    AddPlural("(hive)$", "$1s");
    AddPlural("([^aeiouy]|qu)y$", "$1ies");
    AddPlural("(x|ch|ss|sh)$", "$1es");
    AddPlural("(matr|vert|ind)ix|ex$", "$1ices");
    AddPlural("([m|l])ouse$", "$1ice");
    AddPlural("^(ox)$", "$1en");
    AddPlural("(quiz)$", "$1zes");

    AddSingular("s$", "");
    AddSingular("(n)ews$", "$1ews");
    AddSingular("([ti])a$", "$1um");
    AddSingular("((a)naly|(b)a|(d)iagno|(p)arenthe|(p)rogno|(s)ynop|(t)he)ses$", "$1$2sis");
    AddSingular("(^analy)ses$", "$1sis");
    AddSingular("([^f])ves$", "$1fe");
    AddSingular("(hive)s$", "$1");
    AddSingular("(tive)s$", "$1");
    // Has to stay below the "([^f])ves$" rule: tried first, it turns "wolves" into "wolf", where
    // the other would give "wolfe".
    AddSingular("([lr])ves$", "$1f");
    AddSingular("([^aeiouy]|qu)ies$", "$1y");
    AddSingular("(s)eries$", "$1eries");
    AddSingular("(m)ovies$", "$1ovie");
    AddSingular("(x|ch|ss|sh)es$", "$1");
    AddSingular("([m|l])ice$", "$1ouse");
    AddSingular("(bus)es$", "$1");
    AddSingular("(o)es$", "$1");
    // Overrides "(o)es$" above, which would cut "shoes" to "sho".
    AddSingular("(shoe)s$", "$1");
    AddSingular("(cris|ax|test)es$", "$1is");
    AddSingular("(octop|vir|alumn|fung|cact)i$", "$1us");
    AddSingular("(alias|status)es$", "$1");
    AddSingular("^(ox)en", "$1");
    AddSingular("(vert|ind)ices$", "$1ex");
    AddSingular("(matr)ices$", "$1ix");
    AddSingular("(quiz)zes$", "$1");

    AddIrregular("person", "people");
    AddIrregular("man", "men");
    AddIrregular("child", "children");
    AddIrregular("sex", "sexes");
    AddIrregular("move", "moves");
    AddIrregular("goose", "geese");
    AddIrregular("alumna", "alumnae");

    for (const char* w : {"equipment", "information", "rice", "food", "money", "species", "series", "fish", "sheep",
                          "deer", "aircraft"})
      AddUncountable(w);
  }
};

const Tables& T() {
  static const Tables tables;
  return tables;
}

// Uncountables are compared as whole lower-cased words, so "Sheep" comes back with its own
// capital. An empty optional means that no rule matched.
std::optional<std::string> ApplyRules(const std::vector<Rule>& rules, const std::string& word) {
  const auto& un = T().uncountables;
  if (std::find(un.begin(), un.end(), Utf8::ToLower(word)) != un.end()) return word;
  if (rules.empty()) return word;
  for (auto it = rules.rbegin(); it != rules.rend(); ++it)
    if (auto r = it->Apply(word)) return r;
  return std::nullopt;
}

// Replaces every match of `re` by `f(match)`.
template <class F>
std::string ReplaceEach(const std::string& text, const std::regex& re, F&& f) {
  std::string out;
  auto last = text.cbegin();
  // `last` marks the end of the previous match, so text between matches is copied unchanged and
  // the append after the loop adds the tail.
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    out += f(*it);
    last = (*it)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and stay as they are; std::toupper is
// also undefined for most negative char values.
std::string UpperFirstByte(std::string s) {
  if (!s.empty() && static_cast<unsigned char>(s[0]) < 0x80) s[0] = static_cast<char>(std::toupper(s[0]));
  return s;
}

std::string Ordanize(int number, const std::string& numberString) {
  const int n100 = number % 100;
  const char* suffix = "th";
  // 11, 12 and 13 are tested on the last two digits before the last digit is looked at: 112 gives
  // "112th", but 122 gives "122nd".
  if (n100 != 11 && n100 != 12 && n100 != 13) {
    switch (number % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return numberString + suffix;
}
}  // namespace

Rule::Rule(const std::string& pattern, std::string replacement)
    : _regex(pattern, std::regex::ECMAScript | std::regex::icase), _replacement(std::move(replacement)) {}

std::optional<std::string> Rule::Apply(const std::string& word) const {
  // The separate search tells "no match" from "matched but unchanged". Pluralizing "cats" matches
  // "s$" and returns "cats", which ends the walk before the catch-all "$" rule could make it
  // "catss".
  if (!std::regex_search(word, _regex)) return std::nullopt;
  return std::regex_replace(word, _regex, _replacement);
}

std::string Pluralize(const std::string& word) { return ApplyRules(T().plurals, word).value_or(std::string()); }

std::string Singularize(const std::string& word) {
  auto r = ApplyRules(T().singulars, word);
  // Falls back to the input when no rule matches ("cat") or when the result would be empty ("s").
  return (!r || r->empty()) ? word : *r;
}

// "SoundManager" passes through "sound_manager" and "Sound manager" to "Sound Manager". Empty text
// throws, in Capitalize.
std::string Titleize(const std::string& word) {
  static const std::regex boundary("\\b([a-z])");
  return ReplaceEach(Humanize(Underscore(word)), boundary,
                     [](const std::smatch& m) { return UpperFirstByte(m[1].str()); });
}

std::string Humanize(const std::string& lowercaseAndUnderscoredWord) {
  std::string s = lowercaseAndUnderscoredWord;
  std::replace(s.begin(), s.end(), '_', ' ');
  return Capitalize(s);
}

std::string Pascalize(const std::string& lowercaseAndUnderscoredWord) {
  static const std::regex re("(?:^|_)(.)");
  // The match includes the underscore but only the captured character is returned, which is how
  // "sound_pool" becomes "SoundPool".
  return ReplaceEach(lowercaseAndUnderscoredWord, re, [](const std::smatch& m) { return UpperFirstByte(m[1].str()); });
}

std::string Camelize(const std::string& lowercaseAndUnderscoredWord) {
  return Uncapitalize(Pascalize(lowercaseAndUnderscoredWord));
}

std::string Underscore(const std::string& pascalCasedWord) {
  static const std::regex a("([A-Z]+)([A-Z][a-z])"), b("([a-z\\d])([A-Z])"), c("[-\\s]");
  // Splits an acronym from the word after it: "HTMLParser" becomes "HTML_Parser". The next pass
  // needs a lower-case letter or digit before the capital and would miss this. Lower-casing comes
  // last because both passes depend on case.
  std::string s = std::regex_replace(pascalCasedWord, a, "$1_$2");
  s = std::regex_replace(s, b, "$1_$2");
  s = std::regex_replace(s, c, "_");
  return Utf8::ToLower(s);
}

std::string Capitalize(const std::string& word) {
  auto cps = Utf8::Decode(word);
  if (cps.empty()) throw LibraryError("Index was out of range.", LibraryError::Kind::ArgumentOutOfRange, "startIndex");
  cps[0] = Utf8::ToUpper(cps[0]);
  for (size_t i = 1; i < cps.size(); i++) cps[i] = Utf8::ToLower(cps[i]);
  return Utf8::Encode(cps);
}

std::string Uncapitalize(const std::string& word) {
  auto cps = Utf8::Decode(word);
  if (cps.empty()) throw LibraryError("Index was out of range.", LibraryError::Kind::ArgumentOutOfRange, "startIndex");
  cps[0] = Utf8::ToLower(cps[0]);
  return Utf8::Encode(cps);
}

std::string Ordinalize(const std::string& numberString) {
  auto cps = Utf8::Decode(Utf8::Trim(numberString));
  size_t i = 0, end = cps.size();
  bool negative = false;
  if (i < end && (cps[i] == U'+' || cps[i] == U'-')) negative = cps[i++] == U'-';
  // Catches blank text as well as a lone sign.
  if (i == end) throw LibraryError("Input string was not in a correct format.", LibraryError::Kind::Format);
  long long value = 0;
  for (; i < end; i++) {
    if (cps[i] < U'0' || cps[i] > U'9')
      throw LibraryError("Input string was not in a correct format.", LibraryError::Kind::Format);
    value = value * 10 + (cps[i] - U'0');
    // Checking after each digit keeps long input from overflowing `value`. The limit is one above
    // INT_MAX so that "-2147483648" gets through; the same digits without a minus are rejected
    // after the loop.
    if (value > static_cast<long long>(INT_MAX) + 1)
      throw LibraryError("Value was either too large or too small for an Int32.", LibraryError::Kind::Format);
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN)
    throw LibraryError("Value was either too large or too small for an Int32.", LibraryError::Kind::Format);
  return Ordanize(static_cast<int>(value), numberString);
}

std::string Ordinalize(int number) { return Ordanize(number, std::to_string(number)); }

std::string Dasherize(const std::string& underscoredWord) {
  std::string s = underscoredWord;
  std::replace(s.begin(), s.end(), '_', '-');
  return s;
}
}  // namespace StringUtils::Inflector
