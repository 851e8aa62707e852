/*
 * Keeps a map from name to type that each TypeInfo joins as it is constructed, and answers lookup
 * and assignability questions by walking base chains.
 */
#include "engine/base/TypeInfo.h"

#include <algorithm>
#include <map>

namespace {
std::map<std::string, const TypeInfo*>& Registry() {
  static std::map<std::string, const TypeInfo*> r;
  return r;
}
}  // namespace

TypeInfo::TypeInfo(std::string name, const TypeInfo* base) : _name(std::move(name)), _base(base) {
  // The map holds a bare pointer, so a registered type must never be freed. A later type of the
  // same name takes over the entry.
  Registry()[_name] = this;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->_base) {
    if (t == &other) return true;
    // Interfaces are compared by name, at each level, so one declared on a base counts for its
    // derived types.
    for (auto& i : t->_interfaces)
      if (i == other._name) return true;
  }
  return false;
}

bool TypeInfo::Implements(const std::string& interfaceName) const {
  for (const TypeInfo* t = this; t; t = t->_base)
    for (auto& i : t->_interfaces)
      if (i == interfaceName) return true;
  return false;
}

const TypeInfo* TypeInfo::Find(const std::string& name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::AllAssignableTo(const TypeInfo& base) {
  std::vector<const TypeInfo*> out;
  for (auto& [name, t] : Registry())  // std::map: sorted by name
    if (t->IsAssignableTo(base)) out.push_back(t);
  return out;
}
