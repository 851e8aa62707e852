#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/attributes/EnumInfo.h"
#include "mathlib/MathUtils.h"

// Counting, stepping and parsing enumerations that declare their names (CO_ENUM_NAMES).
struct EnumUtils {
  // Declared values (names sharing a number count separately), computed once per enumeration.
  static int GetCount(const EnumInfo& type);
  template <DescribedEnum T>
  static int GetCount() {
    return GetCount(EnumInfoOf<T>());
  }
  // The value numbered one more, wrapped into 0 .. count - 1.
  template <DescribedEnum T>
  static T GetNextValueWrapped(T currentValue) {
    return static_cast<T>(MathUtils::Wrap(static_cast<int>(currentValue) + 1, 0, EnumInfoOf<T>().Count() - 1));
  }
  // The value numbered one less, wrapped into 0 .. count - 1.
  template <DescribedEnum T>
  static T GetPreviousValueWrapped(T currentValue) {
    return static_cast<T>(MathUtils::Wrap(static_cast<int>(currentValue) - 1, 0, EnumInfoOf<T>().Count() - 1));
  }
  // Distinct numbers among the declared values.
  template <DescribedEnum T>
  static int CountUnique() {
    return CountUnique(EnumInfoOf<T>());
  }
  // Declared values with a number above 0.
  template <DescribedEnum T>
  static int CountPositive() {
    return CountPositive(EnumInfoOf<T>());
  }
  // By exact value name; on failure `value` is emptied and the answer is false.
  static bool TryParse(const EnumInfo& type, const std::string& enumName, std::optional<long long>& value);
  template <DescribedEnum T>
  static bool TryParse(const std::string& enumName, std::optional<T>& value) {
    std::optional<long long> raw;
    const bool ok = TryParse(EnumInfoOf<T>(), enumName, raw);
    value = ok ? std::optional<T>(static_cast<T>(*raw)) : std::nullopt;
    return ok;
  }

  static int CountUnique(const EnumInfo& type);
  static int CountPositive(const EnumInfo& type);
  // How many counts were computed (the cache at work).
  static size_t CachedCount() { return _enumLengths.size(); }

 private:
  static inline std::map<const EnumInfo*, int> _enumLengths;
};
