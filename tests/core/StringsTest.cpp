/*
 * Fixes the exact output of the string helpers, mostly through tables that pair an input with its
 * expected text. The helpers are called directly and need no engine fixture. Besides ordinary
 * input, the tests cover empty and missing text, text beyond ASCII and the ends of the int range,
 * and they expect a LibraryError where no result can be formed. The tables record behaviour that
 * callers see, so a changed rule shows up as a changed row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "core/strings/StringExtensions.h"
#include "core/strings/StringUtils.h"
#include "engine/base/LibraryError.h"

namespace {
using Pairs = std::vector<std::pair<std::string, std::string>>;
namespace SE = StringExtensions;
namespace SU = StringUtils;
namespace Inf = StringUtils::Inflector;

TEST(StringExtensionsTest, TrimRemovesOnlyTheOuterRuns) {
  EXPECT_EQ(SE::Trim("xxhixx", 'x'), "hi");
  EXPECT_EQ(SE::Trim("xxx", 'x'), "");
  EXPECT_EQ(SE::Trim("hi", 'x'), "hi");
  // Only the runs at both ends go; the x between h and i stays.
  EXPECT_EQ(SE::Trim("xhxix", 'x'), "hxi");
}

TEST(StringExtensionsTest, OccurrencesAndNthIndex) {
  // Counting continues behind each match, so "aaaa" holds "aa" at 0 and 2. NthIndexOf moves on by
  // one character instead and finds it at 0, 1 and 2.
  EXPECT_EQ(SE::CountOccurencesOf("aaaa", "aa"), 2);  // non-overlapping
  EXPECT_EQ(SE::CountOccurencesOf("aaaa", ""), 0);
  EXPECT_EQ(SE::CountOccurencesOf("banana", 'a'), 3);
  EXPECT_EQ(SE::NthIndexOf("aaaa", 2, "aa"), 1);  // overlapping
  EXPECT_EQ(SE::NthIndexOf("aaaa", 3, "aa"), 2);
  EXPECT_EQ(SE::NthIndexOf("aaaa", 4, "aa"), -1);
  // Occurrences are numbered from 1, so asking for number 0 finds nothing.
  EXPECT_EQ(SE::NthIndexOf("aaaa", 0, "aa"), -1);
  EXPECT_EQ(SE::NthIndexOf("a.b.c", 2, '.'), 3);
  EXPECT_EQ(SE::NthIndexOf("a.b.c", 3, '.'), -1);
}

TEST(StringExtensionsTest, RemoveAndTrimFromLast) {
  EXPECT_EQ(SE::RemoveFromStart("GameplaySettings", "Gameplay"), "Settings");
  EXPECT_EQ(SE::RemoveFromStart("abc", "x"), "abc");
  // Only the given text is removed; the space before it remains.
  EXPECT_EQ(SE::RemoveFromEnd("Gameplay Settings", "Settings"), "Gameplay ");
  EXPECT_EQ(SE::TrimFromLastIndexOF("a/b/c", '/'), "a/b");
  // The cut falls at the start of the last match, so the match and everything after it go: "/b"
  // starts at 1, which leaves "a".
  EXPECT_EQ(SE::TrimFromLastIndexOF("a/b/c", "/b"), "a");
  EXPECT_EQ(SE::TrimFromLastIndexOF("abc", '/'), "abc");
  // The cast selects the overload for C strings, since a bare nullptr has no character type.
  EXPECT_TRUE(SE::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(SE::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(SE::IsNullOrEmpty(std::string(" ")));
}

TEST(StringExtensionsTest, BuilderAppendsTextFormsWithNullForMissing) {
  // Starts with text in it, so the final comparison also proves that Clear emptied the string.
  std::string sb = "x";
  SE::Clear(sb);
  SE::Append(sb, 1, static_cast<const char*>(nullptr));
  SE::AppendLine(sb, true, 2.5f);
  // The line break comes once, after the last argument, and 'b' is added as a letter rather than
  // as its number.
  SE::AppenLine(sb, "a", 'b', 0.1);
  EXPECT_EQ(sb, "1nullTrue2.5\nab0.1\n");
}

TEST(StringUtilsTest, NameOfInt) {
  // "and" comes before a remainder below one hundred: 110 and 1000001 have it, while 1100 leaves
  // exactly 100 and does not. In INT_MAX the count of millions is 2147, which is itself spelled
  // out with thousands. INT_MIN has no positive counterpart in int, so it must not simply be
  // negated.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "zero"},
      {7, "seven"},
      {21, "twenty-one"},
      {40, "forty"},
      {100, "one hundred"},
      {110, "one hundred and ten"},
      {1100, "one thousand one hundred"},
      {1000001, "one million and one"},
      {-15, "negative fifteen"},
      {INT_MAX,
       "two thousand one hundred and forty-seven million four hundred and eighty-three thousand six hundred and "
       "forty-seven"},
      {INT_MIN,
       "negative two thousand one hundred and forty-seven million four hundred and eighty-three thousand six hundred "
       "and forty-eight"},
  };
  for (auto& [v, words] : cases) EXPECT_EQ(SU::GetNameOfInt(v), words) << v;
}

TEST(StringUtilsTest, TimeString) {
  // Hours appear from 3600 seconds on: 3725 is 3600 + 2 * 60 + 5, shown as 01:02:05. Whole days
  // are dropped, so 90000 - 86400 leaves one hour. Negative times show as zero, and 5.9996 counts
  // as 6 while 5.4 stays at 5.
  const std::vector<std::pair<float, std::string>> cases = {
      {-1, "00:00"},   {0, "00:00"},       {5.4f, "00:05"},    {59, "00:59"},       {60, "01:00"},
      {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"}, {90000, "01:00:00"}, {5.9996f, "00:06"},
  };
  for (auto& [t, text] : cases) EXPECT_EQ(SU::GetTimeString(t), text) << t;
}

TEST(StringUtilsTest, Titelize) {
  // A capital starts a new word only after a lower-case letter, so "HTMLParser" and "Value2Go"
  // stay whole. Other characters are dropped without parting the words, which turns "snake_case"
  // into "Snakecase", while a space does part them.
  const Pairs cases = {{"runtimeSoundPool", "Runtime Sound Pool"},
                       {"RuntimeSoundPool", "Runtime Sound Pool"},
                       {"_myField", "My Field"},
                       {"hello world", "Hello World"},
                       {"HTMLParser", "HTMLParser"},
                       {"Value2Go", "Value2Go"},
                       {"snake_case", "Snakecase"},
                       {"List`1", "List1"},
                       {"", ""},
                       {"--", ""},
                       {"caf\u00e9Bar", "Caf Bar"}};  // a dropped lower-case letter still parts the words
  for (auto& [in, out] : cases) EXPECT_EQ(SU::Titelize(in), out) << in;
}

TEST(StringUtilsTest, Pluralize) {
  // Covers regular endings, irregular words and words that do not change. A leading capital is
  // kept, as in "Person" and "People".
  const Pairs cases = {{"box", "boxes"},       {"city", "cities"},     {"knife", "knives"},    {"mouse", "mice"},
                       {"ox", "oxen"},         {"quiz", "quizzes"},    {"child", "children"},  {"sheep", "sheep"},
                       {"Sheep", "Sheep"},     {"status", "statuses"}, {"day", "days"},        {"human", "humen"},
                       {"woman", "women"},     {"Person", "People"},   {"half", "halves"},     {"bus", "buses"},
                       {"tomato", "tomatoes"}, {"axis", "axes"},       {"matrix", "matrices"}, {"datum", "data"}};
  for (auto& [in, out] : cases) EXPECT_EQ(Inf::Pluralize(in), out) << in;
}

TEST(StringUtilsTest, Singularize) {
  // Words such as "news" and "series" end in s but are already singular, and a lone "s" is not
  // reduced to nothing.
  const Pairs cases = {{"boxes", "box"},     {"cities", "city"},       {"movies", "movie"},  {"news", "news"},
                       {"people", "person"}, {"cacti", "cactus"},      {"series", "series"}, {"s", "s"},
                       {"wolves", "wolf"},   {"analyses", "analysis"}, {"oxen", "ox"},       {"quizzes", "quiz"}};
  for (auto& [in, out] : cases) EXPECT_EQ(Inf::Singularize(in), out) << in;
}

TEST(StringUtilsTest, ArticlesAndCounts) {
  EXPECT_EQ(SU::Pluralise("apple", 1, true), "an apple");
  EXPECT_EQ(SU::Pluralise("pear", 1, true), "a pear");
  // The article follows the first letter as written, not the sound, so "user" takes "an".
  EXPECT_EQ(SU::Pluralise("user", 1, true), "an user");
  EXPECT_EQ(SU::Pluralise("pear", 1), "pear");
  // The article belongs to a count of one; zero takes the plural and ignores the flag.
  EXPECT_EQ(SU::Pluralise("pear", 0, true), "pears");
  EXPECT_EQ(SU::Singularise("pears"), "pear");
}

TEST(StringUtilsTest, Ordinalize) {
  // The numbers 11 to 13 take "th" whatever their last digit, also after a hundred as in 111,
  // whereas 21 follows its last digit. Zero and the negative numbers take "th".
  const std::vector<std::pair<int, std::string>> cases = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
                                                          {11, "11th"},   {12, "12th"},   {13, "13th"}, {21, "21st"},
                                                          {111, "111th"}, {112, "112th"}, {0, "0th"},   {-1, "-1th"}};
  for (auto& [n, text] : cases) EXPECT_EQ(SU::Ordinalize(n), text) << n;
  // The text form appends the ending to the input as given, so the leading space survives.
  EXPECT_EQ(Inf::Ordinalize(" 7"), " 7th");
  EXPECT_EQ(Inf::Ordinalize("-22"), "-22th");
  EXPECT_THROW(Inf::Ordinalize("seven"), LibraryError);
  // This number has only digits but exceeds the range of int, so it fails like a word does.
  EXPECT_THROW(Inf::Ordinalize("99999999999"), LibraryError);
}

TEST(StringUtilsTest, CaseConversions) {
  // In a run of capitals the last one belongs to the following word, which gives "html" and
  // "parser".
  EXPECT_EQ(Inf::Underscore("HTMLParserTest"), "html_parser_test");
  EXPECT_EQ(Inf::Underscore("my-var name"), "my_var_name");
  EXPECT_EQ(Inf::Titleize("myVariableName"), "My Variable Name");
  EXPECT_EQ(Inf::Pascalize("my_var_name"), "MyVarName");
  EXPECT_EQ(Inf::Camelize("my_var_name"), "myVarName");
  EXPECT_EQ(Inf::Dasherize("a_b"), "a-b");
  EXPECT_EQ(Inf::Humanize("HELLO_world"), "Hello world");
  // The first letter takes two bytes in UTF-8, so it has to be converted as a whole character.
  EXPECT_EQ(SU::Capitalise("\u00e9cole"), "\u00c9cole");
  EXPECT_THROW(SU::Capitalise(""), LibraryError);
  EXPECT_THROW(Inf::Capitalize(""), LibraryError);
  EXPECT_THROW(Inf::Uncapitalize(""), LibraryError);
}

TEST(StringUtilsTest, SantiseAndVariableize) {
  // The second argument keeps spaces and punctuation, and the third turns accented letters into
  // plain ones. Without the third the accented letter is dropped, so "Caf" remains.
  EXPECT_EQ(SU::Santise("Caf\u00e9 au lait!", false, true), "Cafeaulait");
  EXPECT_EQ(SU::Santise("Caf\u00e9 au lait!", true, true), "Cafe au lait!");
  EXPECT_EQ(SU::Santise("Caf\u00e9 au lait!", true, false), "Caf au lait!");
  EXPECT_EQ(SU::Santise("a_b\tc", false, false), "a_bc");
  EXPECT_EQ(SU::Santise("", true, true), "");
  EXPECT_EQ(SU::Variableize("My Value", true, true), "_myValue");
  EXPECT_EQ(SU::Variableize("My Value", false, false), "MyValue");
  // Nothing is left of "!!" once the unusable characters are gone, so no name can be formed.
  EXPECT_THROW(SU::Variableize("!!", true, false), LibraryError);
  EXPECT_EQ(SU::ReplaceDiacritics("\u00c5ngstr\u00f6m na\u00efve"), "Angstrom naive");
}

TEST(StringUtilsTest, SplitIntoLines) {
  int lines = 0;
  // A line breaks at the first space where it has reached the given length, so words are never cut
  // and a line may be longer. With 2, each "aaa" is already long enough at its space.
  EXPECT_EQ(SU::SplitIntoLines("aaa bbb ccc", 2, lines), "aaa\nbbb\nccc");
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(SU::SplitIntoLines("aaaaaaaa", 2, lines), "aaaaaaaa");
  EXPECT_EQ(lines, 1);
  // With a length of 0 every space breaks, even the leading one, which yields an empty first line.
  EXPECT_EQ(SU::SplitIntoLines(" a b", 0, lines), "\na\nb");
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(SU::SplitIntoLines("ab cd ef", 5), "ab cd\nef");
}

TEST(StringUtilsTest, SmartCharactersWhiteSpaceAndParameterLists) {
  EXPECT_EQ(SU::ReplaceSmartCharacters("\u201cHi\u201d \u2014 it\u2019s\u2026"), "\"Hi\" - it's...");
  // The no-break space U+00A0 counts as white space too.
  EXPECT_EQ(SU::RemoveWhiteSpace(" a\tb\u00a0c\n"), "abc");
  EXPECT_EQ(SU::GetParameterList(true, 1, static_cast<const char*>(nullptr), "x"), "1, null, x");
  EXPECT_EQ(SU::GetParameterList(false, 1, 2), "1\n2");
  EXPECT_EQ(SU::GetNamedParameterList(true, "a", 1, "b", false), "a: 1, b: False");
  // Arguments are read as pairs of name and value, so an odd number leaves "b" without a value.
  EXPECT_THROW(SU::GetNamedParameterList(true, "a", 1, "b"), LibraryError);
}
}  // namespace
