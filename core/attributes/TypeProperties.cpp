/*
 * Keeps one process-wide table of getters, keyed by type address and then by name, which
 * registration fills and lookup searches.
 */
#include "core/attributes/TypeProperties.h"

#include <map>
#include <utility>

#include "engine/base/TypeInfo.h"

namespace {
// Filled from static initialisers, so made on first use.
std::map<const TypeInfo*, std::map<std::string, TypeProperties::Getter>>& Table() {
  static std::map<const TypeInfo*, std::map<std::string, TypeProperties::Getter>> table;
  return table;
}
}  // namespace

bool TypeProperties::Register(const TypeInfo& type, const std::string& name, Getter getter) {
  Table()[&type][name] = std::move(getter);
  // The constant result lets a registration serve as the initialiser of a static variable.
  return true;
}

const TypeProperties::Getter* TypeProperties::Find(const TypeInfo& type, const std::string& name) {
  const auto& table = Table();
  for (const TypeInfo* t = &type; t != nullptr; t = t->Base()) {
    auto own = table.find(t);
    // A type with no entries does not end the search, since a base further up may have the name.
    if (own == table.end()) continue;
    auto property = own->second.find(name);
    if (property != own->second.end()) return &property->second;
  }
  return nullptr;
}
