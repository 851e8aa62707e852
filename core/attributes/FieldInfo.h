#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/attributes/FieldAttribute.h"

class TypeInfo;

// A serialised field as its type's Fields(visitor) list names it, with the annotations the list
// attaches to it.
class FieldInfo {
 public:
  FieldInfo(std::string name, const TypeInfo* declaringType) : _name(std::move(name)), _declaringType(declaringType) {}

  const std::string& Name() const { return _name; }
  // The registered class whose own list names the field; none for a plain record.
  const TypeInfo* DeclaringType() const { return _declaringType; }
  const std::vector<std::shared_ptr<const FieldAttribute>>& Attributes() const { return _attributes; }
  void AddAttribute(std::shared_ptr<const FieldAttribute> attribute) { _attributes.push_back(std::move(attribute)); }

 private:
  std::string _name;
  const TypeInfo* _declaringType;
  std::vector<std::shared_ptr<const FieldAttribute>> _attributes;
};
