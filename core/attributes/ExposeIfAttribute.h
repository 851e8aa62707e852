#pragma once
#include <string>
#include <variant>

#include "core/attributes/FieldAttribute.h"

class Object;

// Shows a field only while another serialised field of the same object holds a value.
class ExposeIfAttribute : public FieldAttribute {
 public:
  // An enum value compares equal only to an enum field (of any enum) holding the same number.
  struct EnumValue {
    long long value;
    bool operator==(const EnumValue&) const = default;
  };
  using Value = std::variant<bool, long long, float, double, std::string, EnumValue>;

  explicit ExposeIfAttribute(std::string fieldName, Value value = true)
      : _fieldName(std::move(fieldName)), _value(std::move(value)) {}

  // True when the object has no serialised field of that name; otherwise whether the field holds
  // the value (same kind and value).
  bool EvaluateCondition(Object& obj) const;

 private:
  std::string _fieldName;
  Value _value;
};
