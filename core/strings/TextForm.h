#pragma once
#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Object.h"

// The text form of a value in the invariant culture, as the library prints it: "null" for a
// missing object, "True"/"False", shortest round-trip numbers, "name (Type)" for engine objects.
namespace TextForm {
// Joins texts in one buffer (g++ 12 at -O3 warns falsely on long chains of +).
std::string Concat(std::initializer_list<std::string_view> parts);
std::string Float(float value);
std::string Double(double value);
std::string OfObject(const Object* obj);

inline std::string Of(const std::string& s) { return s; }
inline std::string Of(std::string_view s) { return std::string(s); }
inline std::string Of(const char* s) { return s ? std::string(s) : std::string("null"); }
inline std::string Of(char c) { return std::string(1, c); }
inline std::string Of(bool b) { return b ? "True" : "False"; }
inline std::string Of(std::nullptr_t) { return "null"; }
inline std::string Of(float v) { return Float(v); }
inline std::string Of(double v) { return Double(v); }
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string Of(T v) { return std::to_string(v); }
template <class T>
requires std::is_enum_v<T> std::string Of(T v) { return std::to_string(static_cast<std::underlying_type_t<T>>(v)); }
template <class T>
requires std::is_base_of_v<Object, T> std::string Of(const T* obj) { return OfObject(obj); }
// Anything with its own text conversion.
template <class T>
requires requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string>;
}
std::string Of(const T& v) { return v.ToString(); }
}  // namespace TextForm
