#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

// Names of an enum's values, for files that store enums by name. Declare with CO_ENUM_NAMES at
// global scope, next to the enum:
//   CO_ENUM_NAMES(ForceMode, {ForceMode::Force, "Force"}, {ForceMode::Impulse, "Impulse"})
template <class E>
struct EnumNames;

#define CO_ENUM_NAMES(E, ...)                                                 \
  template <>                                                                 \
  struct EnumNames<E> {                                                       \
    static const std::vector<std::pair<E, const char*>>& Get() {              \
      static const std::vector<std::pair<E, const char*>> names{__VA_ARGS__}; \
      return names;                                                           \
    }                                                                         \
  }

// An enum's names as plain integers, for the visitor's virtual interface.
struct EnumTable {
  std::vector<std::pair<int64_t, const char*>> entries;
  const char* NameOf(int64_t v) const {
    for (auto& e : entries)
      if (e.first == v) return e.second;
    return nullptr;
  }
  bool ValueOf(const std::string& name, int64_t& out) const {
    for (auto& e : entries)
      if (name == e.second) {
        out = e.first;
        return true;
      }
    return false;
  }
};

// The range an authored number must lie in. Readers refuse a value outside it, or one that is not
// finite, with the file, field and value named, and the field keeps what it held. `infinity`: the
// field documents "Infinity" as its unlimited value, which a file may then hold.
struct NumberRange {
  float min = -std::numeric_limits<float>::max();
  float max = std::numeric_limits<float>::max();
  bool minOpen = false;  // min itself is refused (a mass of 0)
  bool infinity = false;

  static constexpr NumberRange Finite() { return {}; }
  static constexpr NumberRange AtLeast(float min) { return {min, std::numeric_limits<float>::max(), false, false}; }
  static constexpr NumberRange Above(float min) { return {min, std::numeric_limits<float>::max(), true, false}; }
  static constexpr NumberRange Between(float min, float max) { return {min, max, false, false}; }
  constexpr NumberRange OrInfinity() const { return {min, max, minOpen, true}; }
  constexpr bool Holds(float v) const {
    if (infinity && v == std::numeric_limits<float>::infinity()) return true;
    return (minOpen ? v > min : v >= min) && v <= max;
  }
};

// A reference field seen from outside: the type it accepts and its current target.
class RefSlot {
 public:
  virtual ~RefSlot() = default;
  virtual const TypeInfo& Type() const = 0;
  virtual Object* Get() const = 0;
  // Takes `obj` when it fits the slot's type (nullptr clears); false when it does not fit.
  virtual bool Set(Object* obj) = 0;
};

// A list field seen from outside.
class ListSlot {
 public:
  virtual ~ListSlot() = default;
  virtual size_t Size() const = 0;
  // False when the list has a fixed size other than `n`.
  virtual bool Resize(size_t n) = 0;
  // Visits element `i` as an unnamed field.
  virtual void Element(FieldVisitor& v, size_t i) = 0;
};

// A nested record: anything with its own Fields(visitor), including types outside the engine.
class RecordSlot {
 public:
  virtual ~RecordSlot() = default;
  virtual void Visit(FieldVisitor& v) = 0;
};

// The one interface every type's Fields() list talks to. Readers, writers and copiers derive
// from it; types call Field(name, member) for each serialised member, in declaration order.
// Inside a list the name is nullptr (the element itself).
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  // True for visitors that write into the fields (loading); writers and finders only look.
  virtual bool Reads() const { return false; }

  template <class T>
  void Field(const char* name, T& value);
  // An authored number (or each part of a vector) that must lie in `range`.
  template <class T>
  void Field(const char* name, T& value, const NumberRange& range);

  // A property behind a getter and a setter: the setter runs only when reading changed the value,
  // so a reader goes through the setter's side effects while writing or copying disturbs nothing.
  template <class T, class Setter>
  void Property(const char* name, T current, Setter&& set) {
    T value = current;
    Field(name, value);
    if (!(value == current)) set(value);
  }

  // The primitives every visitor implements.
  virtual void Bool(const char* name, bool& v) = 0;
  virtual void Int(const char* name, int64_t& v, int64_t min, int64_t max) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void Double(const char* name, double& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  virtual void Enum(const char* name, int64_t& v, const EnumTable& names) = 0;
  // Fixed groups of numbers (vectors, colours, quaternions, rects). The last `optional` values may
  // be left out in files (a colour's alpha).
  virtual void Floats(const char* name, float* v, int count, int optional) = 0;
  // Numbers with a range: readers check it, everyone else sees plain numbers.
  virtual void FloatIn(const char* name, float& v, const NumberRange&) { Float(name, v); }
  virtual void FloatsIn(const char* name, float* v, int count, const NumberRange&) { Floats(name, v, count, 0); }
  virtual void Ints(const char* name, int64_t* v, int count, int64_t min, int64_t max) = 0;
  virtual void Reference(const char* name, RefSlot& slot) = 0;
  virtual void Record(const char* name, RecordSlot& record) = 0;
  virtual void List(const char* name, ListSlot& list) = 0;
};

namespace field_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

// A keyframed curve: keys() gives keys with time, value, inTangent and outTangent; SetKeys
// replaces them. Stored as a list of those four numbers per key.
template <class C>
concept KeyedCurve = requires(C& c) {
  c.keys()[0].time;
  c.keys()[0].value;
  c.keys()[0].inTangent;
  c.keys()[0].outTangent;
  c.SetKeys(std::vector<std::decay_t<decltype(c.keys()[0])>>{});
};

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  void Fields(FieldVisitor& v);
};
template <class E>
concept HasEnumNames = requires {
  EnumNames<E>::Get();
};

template <class T>
class RefOf final : public RefSlot {
 public:
  explicit RefOf(Ref<T>& r) : _r(r) {}
  const TypeInfo& Type() const override { return T::StaticType(); }
  Object* Get() const override { return _r.Base(); }
  bool Set(Object* obj) override {
    if (!obj) {
      _r = nullptr;
      return true;
    }
    T* t = dynamic_cast<T*>(obj);
    if (!t) return false;
    _r = Ref<T>(t);
    return true;
  }

 private:
  Ref<T>& _r;
};

template <class T>
class PointerOf final : public RefSlot {
 public:
  explicit PointerOf(T*& p) : _p(p) {}
  const TypeInfo& Type() const override { return T::StaticType(); }
  Object* Get() const override { return _p; }
  bool Set(Object* obj) override {
    if (!obj) {
      _p = nullptr;
      return true;
    }
    T* t = dynamic_cast<T*>(obj);
    if (!t) return false;
    _p = t;
    return true;
  }

 private:
  T*& _p;
};

// An asset shared by pointer (animator controllers). Its type derives from enable_shared_from_this,
// so a reader can share ownership of the object a reference names.
template <class T>
class SharedOf final : public RefSlot {
  using U = std::remove_const_t<T>;

 public:
  explicit SharedOf(std::shared_ptr<T>& p) : _p(p) {}
  const TypeInfo& Type() const override { return U::StaticType(); }
  // Writers and copiers only name the object or pass it on.
  Object* Get() const override { return const_cast<U*>(_p.get()); }
  bool Set(Object* obj) override {
    if (!obj) {
      _p = nullptr;
      return true;
    }
    U* t = dynamic_cast<U*>(obj);
    std::shared_ptr<T> owned = t ? std::shared_ptr<T>(t->weak_from_this().lock()) : nullptr;
    if (!owned) return false;
    _p = std::move(owned);
    return true;
  }

 private:
  std::shared_ptr<T>& _p;
};

template <class V>
class VectorOf final : public ListSlot {
 public:
  explicit VectorOf(V& v) : _v(v) {}
  size_t Size() const override { return _v.size(); }
  bool Resize(size_t n) override {
    _v.resize(n);
    return true;
  }
  void Element(FieldVisitor& visitor, size_t i) override {
    if constexpr (std::is_same_v<typename V::value_type, bool>) {
      bool b = _v[i];
      visitor.Field(nullptr, b);
      _v[i] = b;
    } else {
      visitor.Field(nullptr, _v[i]);
    }
  }

 private:
  V& _v;
};

template <class A>
class ArrayOf final : public ListSlot {
 public:
  explicit ArrayOf(A& a) : _a(a) {}
  size_t Size() const override { return _a.size(); }
  bool Resize(size_t n) override { return n == _a.size(); }
  void Element(FieldVisitor& visitor, size_t i) override { visitor.Field(nullptr, _a[i]); }

 private:
  A& _a;
};

template <class R>
class RecordOf final : public RecordSlot {
 public:
  explicit RecordOf(R& r) : _r(r) {}
  void Visit(FieldVisitor& v) override { _r.Fields(v); }

 private:
  R& _r;
};

template <class E>
const EnumTable& TableOf() {
  static const EnumTable table = [] {
    EnumTable t;
    for (auto& [value, name] : EnumNames<E>::Get()) t.entries.push_back({static_cast<int64_t>(value), name});
    return t;
  }();
  return table;
}

template <class T>
inline constexpr bool kDependentFalse = false;
}  // namespace field_detail

template <class T>
void FieldVisitor::Field(const char* name, T& value) {
  using namespace field_detail;
  if constexpr (std::is_same_v<T, bool>) {
    Bool(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(HasEnumNames<T>, "declare the enum's names with CO_ENUM_NAMES");
    int64_t v = static_cast<int64_t>(value);
    Enum(name, v, TableOf<T>());
    value = static_cast<T>(v);
  } else if constexpr (std::is_integral_v<T>) {
    using L = std::numeric_limits<T>;
    int64_t v = static_cast<int64_t>(value);
    const int64_t max = L::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                            ? std::numeric_limits<int64_t>::max()
                            : static_cast<int64_t>(L::max());
    Int(name, v, static_cast<int64_t>(L::min()), max);
    value = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, float>) {
    Float(name, value);
  } else if constexpr (std::is_same_v<T, double>) {
    Double(name, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    String(name, value);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    Floats(name, &value.x, 2, 0);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    Floats(name, &value.x, 3, 0);
  } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
    Floats(name, &value.x, 4, 0);
  } else if constexpr (std::is_same_v<T, Color>) {
    Floats(name, &value.r, 4, 1);
  } else if constexpr (std::is_same_v<T, Rect>) {
    Floats(name, &value.x, 4, 0);
  } else if constexpr (std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>) {
    constexpr int n = std::is_same_v<T, Vector2Int> ? 2 : 3;
    int* parts = &value.x;
    int64_t v[3];
    for (int i = 0; i < n; i++) v[i] = parts[i];
    Ints(name, v, n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    for (int i = 0; i < n; i++) parts[i] = static_cast<int>(v[i]);
  } else if constexpr (std::is_same_v<T, Color32>) {
    int64_t v[4] = {value.r, value.g, value.b, value.a};
    Ints(name, v, 4, 0, 255);
    value = Color32(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                    static_cast<uint8_t>(v[3]));
  } else if constexpr (IsRef<T>::value) {
    RefOf<std::remove_cv_t<typename std::pointer_traits<decltype(value.get())>::element_type>> slot(value);
    Reference(name, slot);
  } else if constexpr (IsShared<T>::value) {
    SharedOf<typename T::element_type> slot(value);
    Reference(name, slot);
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
    PointerOf<std::remove_pointer_t<T>> slot(value);
    Reference(name, slot);
  } else if constexpr (IsVector<T>::value) {
    VectorOf<T> slot(value);
    List(name, slot);
  } else if constexpr (IsArray<T>::value) {
    ArrayOf<T> slot(value);
    List(name, slot);
  } else if constexpr (KeyedCurve<T>) {
    using K = std::decay_t<decltype(value.keys()[0])>;
    std::vector<CurveKey> keys;
    for (const auto& k : value.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    VectorOf<std::vector<CurveKey>> slot(keys);
    List(name, slot);
    std::vector<K> out(keys.size());
    for (size_t i = 0; i < keys.size(); i++) {
      out[i].time = keys[i].time;
      out[i].value = keys[i].value;
      out[i].inTangent = keys[i].inTangent;
      out[i].outTangent = keys[i].outTangent;
    }
    value.SetKeys(std::move(out));
  } else if constexpr (HasFields<T>) {
    RecordOf<T> slot(value);
    Record(name, slot);
  } else {
    static_assert(kDependentFalse<T>, "this type can't be a serialised field: give it Fields(FieldVisitor&)");
  }
}

template <class T>
void FieldVisitor::Field(const char* name, T& value, const NumberRange& range) {
  if constexpr (std::is_same_v<T, float>) {
    FloatIn(name, value, range);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    FloatsIn(name, &value.x, 2, range);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    FloatsIn(name, &value.x, 3, range);
  } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
    FloatsIn(name, &value.x, 4, range);
  } else {
    static_assert(field_detail::kDependentFalse<T>, "a range applies to floats and float vectors");
  }
}

inline void field_detail::CurveKey::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("value", value);
  v.Field("inTangent", inTangent);
  v.Field("outTangent", outTangent);
}
