/*
 * Looks up a declared value by name; the first match wins.
 */
#include "core/attributes/EnumInfo.h"

std::optional<long long> EnumInfo::Parse(const std::string& name) const {
  for (auto& e : _entries)
    if (e.name == name) return e.value;
  return std::nullopt;
}
