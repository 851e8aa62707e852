#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/FieldVisitor.h"

// Run-time description of an enumeration: its name and declared values in order (names that
// share a number are listed separately), taken from the names the enum declares for files:
//   enum class Tier { Intern, Manager, Boss };
//   CO_ENUM_NAMES(Tier, {Tier::Intern, "Intern"}, {Tier::Manager, "Manager"}, {Tier::Boss, "Boss"});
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

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::Get();
};

template <DescribedEnum E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info = [] {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(E).name();
    std::free(demangled);
    std::vector<EnumInfo::Entry> entries;
    for (auto& [value, text] : EnumNames<E>::Get()) entries.push_back({text, static_cast<long long>(value)});
    return EnumInfo(std::move(name), std::move(entries));
  }();
  return info;
}
