/*
 * Counts an enumeration's entries and parses names; only the full count is cached.
 */
#include "core/attributes/EnumUtils.h"

#include <set>

int EnumUtils::GetCount(const EnumInfo& type) {
  // Keyed by address, so each enumeration needs one lasting EnumInfo, as EnumInfoOf's static
  // gives.
  auto it = _enumLengths.find(&type);
  if (it != _enumLengths.end()) return it->second;
  return _enumLengths[&type] = type.Count();
}

bool EnumUtils::TryParse(const EnumInfo& type, const std::string& enumName, std::optional<long long>& value) {
  value = type.Parse(enumName);
  return value.has_value();
}

int EnumUtils::CountUnique(const EnumInfo& type) {
  std::set<long long> seen;
  // Shared numbers merge: 0, 1, 1 counts 2.
  for (auto& e : type.Values()) seen.insert(e.value);
  return static_cast<int>(seen.size());
}

int EnumUtils::CountPositive(const EnumInfo& type) {
  int n = 0;
  for (auto& e : type.Values())
    if (e.value > 0) n++;
  return n;
}
