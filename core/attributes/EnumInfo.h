#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Run-time description of an enumeration: its name and declared values in order (names that
// share a number are listed separately). Declared next to the enum with CO_ENUM:
//   enum class Tier { Intern, Manager, Boss };
//   CO_ENUM(Tier, Intern, Manager, Boss)
class EnumInfo {
 public:
  struct Entry {
    std::string name;
    long long value;
  };
  EnumInfo(std::string name, std::vector<Entry> entries) : _name(std::move(name)), _entries(std::move(entries)) {}

  const std::string& Name() const { return _name; }
  const std::vector<Entry>& Values() const { return _entries; }
  int Count() const { return static_cast<int>(_entries.size()); }
  // The value of an exact (case-sensitive) name.
  std::optional<long long> Parse(const std::string& name) const;

 private:
  std::string _name;
  std::vector<Entry> _entries;
};

// Whether E was declared with CO_ENUM; its description.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
  { CoEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};
template <DescribedEnum E>
const EnumInfo& EnumInfoOf() {
  return CoEnumInfo(E{});
}

// Applies m(ctx, x) to each further argument (up to 256).
#define CO_PARENS ()
#define CO_EXPAND(...) CO_EXPAND4(CO_EXPAND4(CO_EXPAND4(CO_EXPAND4(__VA_ARGS__))))
#define CO_EXPAND4(...) CO_EXPAND3(CO_EXPAND3(CO_EXPAND3(CO_EXPAND3(__VA_ARGS__))))
#define CO_EXPAND3(...) CO_EXPAND2(CO_EXPAND2(CO_EXPAND2(CO_EXPAND2(__VA_ARGS__))))
#define CO_EXPAND2(...) CO_EXPAND1(CO_EXPAND1(CO_EXPAND1(CO_EXPAND1(__VA_ARGS__))))
#define CO_EXPAND1(...) __VA_ARGS__
#define CO_FOR_EACH(m, ctx, ...) __VA_OPT__(CO_EXPAND(CO_FOR_EACH_HELPER(m, ctx, __VA_ARGS__)))
#define CO_FOR_EACH_HELPER(m, ctx, a1, ...) m(ctx, a1) __VA_OPT__(CO_FOR_EACH_AGAIN CO_PARENS(m, ctx, __VA_ARGS__))
#define CO_FOR_EACH_AGAIN() CO_FOR_EACH_HELPER

#define CO_ENUM_ENTRY(E, v) EnumInfo::Entry{#v, static_cast<long long>(E::v)},
// Describes an enum declared just before, in the same namespace (found by argument lookup).
#define CO_ENUM(E, ...)                                                     \
  [[maybe_unused]] inline const EnumInfo& CoEnumInfo(E) {                   \
    static const EnumInfo info(#E, {CO_FOR_EACH(CO_ENUM_ENTRY, E, __VA_ARGS__)}); \
    return info;                                                            \
  }
