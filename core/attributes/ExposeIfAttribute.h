#pragma once
#include <string>
#include <type_traits>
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

  // The object's serialised field of that name, else its registered property of that name
  // (TypeProperties): whether it holds the value (same kind and value). True when it has neither.
  bool EvaluateCondition(Object& obj) const;

  // A member's value as a condition compares it: integers widen, enums keep only their number.
  template <class V>
  static Value ValueOf(const V& v) {
    if constexpr (std::is_same_v<V, bool>) {
      return v;
    } else if constexpr (std::is_enum_v<V>) {
      return EnumValue{static_cast<long long>(v)};
    } else if constexpr (std::is_integral_v<V>) {
      return static_cast<long long>(v);
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
      return v;
    } else {
      static_assert(std::is_convertible_v<const V&, std::string>, "conditions compare numbers, enums and text");
      return std::string(v);
    }
  }

 private:
  std::string _fieldName;
  Value _value;
};
