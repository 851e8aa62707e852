/*
 * Author() converts the given value to one of a few kinds with ToValue() and walks the target's
 * Fields() list with a Setter that carries it. The Setter's callbacks compare field names and
 * write the value where the name matches. For a list it resizes the target and has each element
 * visited in turn, passing the current entry through a member. Author() then checks that the name
 * turned up.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/FieldVisitor.h"
#include "engine/base/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Sets one authored field by its name in the Fields() list, as the asset reader does: a test wires a
// component or a state the way its template or asset would, and the game's fields stay private. A
// name the list does not have, or a value of another kind, fails the test.
namespace authored_detail {
using Value =
    std::variant<bool, int64_t, double, std::string, Vector3, Object*, std::vector<Object*>, std::vector<std::string>>;

class Setter final : public FieldVisitor {
 public:
  Setter(const char* name, Value value) : _name(name), _value(std::move(value)) {}
  bool Reads() const override { return true; }
  bool Found() const { return _found; }

  void Bool(const char* name, bool& v) override { Take(name, v); }
  void Int(const char* name, int64_t& v, int64_t, int64_t) override { Take(name, v); }
  void Float(const char* name, float& v) override {
    // Floating values travel as double, so the field is matched as double and narrowed only after
    // a match. An int argument arrives as int64_t and fails the test here: 3 is refused, 3.0f is
    // taken.
    double d = v;
    if (Take(name, d)) v = static_cast<float>(d);
  }
  void Double(const char* name, double& v) override { Take(name, v); }
  void String(const char* name, std::string& v) override {
    if (_text) {
      v = *_text;
      return;
    }
    Take(name, v);
  }
  void Enum(const char* name, int64_t& v, const EnumTable&) override { Take(name, v); }
  void Floats(const char* name, float* v, int count, int) override {
    Vector3 p;
    // Vectors of two and three parts share the Vector3 kind: Vector2(2, 3) arrives as (2, 3, 0),
    // and a two-part field takes just 2 and 3. With another count the name is not even compared,
    // so the field does not count as found.
    if ((count != 2 && count != 3) || !Take(name, p)) return;
    v[0] = p.x;
    v[1] = p.y;
    if (count == 3) v[2] = p.z;
  }
  void Ints(const char* name, int64_t*, int, int64_t, int64_t) override { Mine(name); }
  void Reference(const char* name, RefSlot& slot) override {
    if (_element) {
      EXPECT_TRUE(slot.Set(_element)) << _name << ": an element of another type";
      return;
    }
    Object* obj = nullptr;
    if (Take(name, obj)) {
      EXPECT_TRUE(slot.Set(obj)) << _name << ": an object of another type";
    }
  }
  void Record(const char* name, RecordSlot&) override { Mine(name); }
  void List(const char* name, ListSlot& list) override {
    if (std::holds_alternative<std::vector<std::string>>(_value)) {
      if (!Mine(name)) return;
      const auto& texts = std::get<std::vector<std::string>>(_value);
      ASSERT_TRUE(list.Resize(texts.size())) << _name;
      for (size_t i = 0; i < texts.size(); i++) {
        _text = &texts[i];
        list.Element(*this, i);
      }
      // The walk goes on after this list; a pointer left set would make String() overwrite the
      // text fields that follow.
      _text = nullptr;
      return;
    }
    std::vector<Object*> objects;
    if (!Take(name, objects)) return;
    ASSERT_TRUE(list.Resize(objects.size())) << _name;
    for (size_t i = 0; i < objects.size(); i++) {
      // While this is set, Reference() stores it without looking at the name, and Mine() refuses
      // every name, so fields inside an element are not mistaken for the target.
      _element = objects[i];
      list.Element(*this, i);
    }
    _element = nullptr;
  }

 private:
  bool Mine(const char* name) {
    if (!name || _element || _name != name) return false;
    _found = true;
    return true;
  }
  // A matching name counts as found even if the kind is wrong, so a mismatch fails here without a
  // second failure about a missing field.
  template <class T>
  bool Take(const char* name, T& out) {
    if (!Mine(name)) return false;
    const T* v = std::get_if<T>(&_value);
    EXPECT_TRUE(v) << _name << ": a value of another kind";
    if (v) out = *v;
    return v != nullptr;
  }

  std::string _name;
  Value _value;
  Object* _element = nullptr;
  const std::string* _text = nullptr;
  bool _found = false;
};

template <class V>
Value ToValue(const V& v) {
  // The order of the branches matters: bool is also integral and a const char* is also a pointer,
  // so each must be caught before the broader branch. The last branch takes the rest as containers
  // of pointers or handles.
  if constexpr (std::is_same_v<V, bool>) {
    return v;
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return static_cast<int64_t>(v);
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<double>(v);
  } else if constexpr (std::is_convertible_v<V, std::string>) {
    return std::string(v);
  } else if constexpr (std::is_same_v<V, Vector3>) {
    return v;
  } else if constexpr (std::is_same_v<V, Vector2>) {
    return Vector3(v.x, v.y, 0.0f);
  } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
    return v;
  } else if constexpr (std::is_pointer_v<V> || std::is_null_pointer_v<V>) {
    return static_cast<Object*>(v);
  } else if constexpr (requires { v.get(); }) {  // a shared pointer or a handle
    return static_cast<Object*>(v.get());
  } else {
    std::vector<Object*> objects;
    for (const auto& e : v) {
      if constexpr (std::is_pointer_v<std::decay_t<decltype(e)>>) {
        objects.push_back(e);
      } else {
        objects.push_back(e.get());
      }
    }
    return objects;
  }
}
}  // namespace authored_detail

template <class R, class V>
void Author(R& target, const char* name, const V& value) {
  authored_detail::Setter setter(name, authored_detail::ToValue(value));
  // An Object lists its fields itself; another record is visited through an adapter.
  if constexpr (std::is_base_of_v<Object, R>) {
    target.Fields(setter);
  } else {
    field_detail::RecordOf<R> slot(target);
    slot.Visit(setter);
  }
  EXPECT_TRUE(setter.Found()) << "no authored field " << name;
}
