#pragma once
#include <functional>
#include <string>

#include "core/attributes/ExposeIfAttribute.h"

class Object;
class TypeInfo;

// Read-only properties of registered classes that can be looked up by name, for the conditions of
// ExposeIfAttribute. A class registers each one in its .cpp:
//   CO_PROPERTY(Door, IsOpen);
// which reads the member function `IsOpen() const`.
class TypeProperties {
 public:
  using Getter = std::function<ExposeIfAttribute::Value(const Object&)>;

  // A later registration of the same name on the same type replaces the earlier one.
  static bool Register(const TypeInfo& type, const std::string& name, Getter getter);
  template <class T, class R>
  static bool Register(const std::string& name, R (T::*getter)() const) {
    return Register(T::StaticType(), name, [getter](const Object& obj) {
      return ExposeIfAttribute::ValueOf((static_cast<const T&>(obj).*getter)());
    });
  }
  // The type's own property of that name, else the nearest base's; nullptr when none has one.
  static const Getter* Find(const TypeInfo& type, const std::string& name);
};

#define CO_PROPERTY(Type, Name) \
  [[maybe_unused]] static const bool co_property_##Type##_##Name = TypeProperties::Register(#Name, &Type::Name)
