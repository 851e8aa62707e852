#pragma once
#include "core/attributes/FieldAttribute.h"

class EnumInfo;

// An array field indexed by the values of an enumeration.
class EnumIndexedAttribute : public FieldAttribute {
 public:
  explicit EnumIndexedAttribute(const EnumInfo* type) : _type(type) {}
  const EnumInfo* Type() const { return _type; }

 private:
  const EnumInfo* _type;
};
