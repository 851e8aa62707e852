#pragma once
#include "core/attributes/FieldAttribute.h"

class TypeInfo;

// A template field offered as a list of templates carrying a component type.
class PrefabDropdownAttribute : public FieldAttribute {
 public:
  // Throws LibraryError (Argument) "Type is not a component type: <name>" for a non-component type.
  explicit PrefabDropdownAttribute(const TypeInfo* type, bool allowNull = true);
  explicit PrefabDropdownAttribute(bool allowNull = true) : _allowNull(allowNull) {}
  const TypeInfo* Type() const { return _type; }
  bool AllowNull() const { return _allowNull; }

 private:
  const TypeInfo* _type = nullptr;
  bool _allowNull = true;
};
