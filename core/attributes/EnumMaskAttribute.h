#pragma once
#include "core/attributes/FieldAttribute.h"

class EnumInfo;

// An integer field edited as a set of flags of an enumeration.
class EnumMaskAttribute : public FieldAttribute {
 public:
  explicit EnumMaskAttribute(const EnumInfo* type) : _type(type) {}
  const EnumInfo* Type() const { return _type; }

 private:
  const EnumInfo* _type;
};
