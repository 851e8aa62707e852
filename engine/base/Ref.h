#pragma once
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

// A non-owning handle to an engine object. It reads as absent when never set or when the object
// has been destroyed; both test false.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) {
    Object* base = ToObject(obj);
    if (base) {
      _p = obj;
      Acquire(base->Handle());
    }
  }
  Ref(T& obj) : Ref(&obj) {}
  Ref(const Ref& o) : _p(o._p) { Acquire(o._h); }
  Ref(Ref&& o) noexcept : _h(o._h), _p(o._p) { o._h = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}
  ~Ref() { Release(); }

  Ref& operator=(const Ref& o) {
    if (this != &o) {
      ObjectHandle* h = o._h;
      if (h) h->refs++;
      Release();
      _h = h;
      _p = o._p;
    }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      Release();
      _h = o._h;
      _p = o._p;
      o._h = nullptr;
    }
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Release();
    return *this;
  }

  // The object, or nullptr when absent.
  T* get() const { return (_h && _h->alive) ? _p : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // Same object (two absent handles are equal, as the engine's null test says).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(Base()) == static_cast<const void*>(o.Base());
  }
  bool operator==(std::nullptr_t) const { return !get(); }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Base()));
  }

  static Object* ToObject(T* obj) {
    if (!obj) return nullptr;
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Object, Plain>) {
      return static_cast<Object*>(const_cast<Plain*>(obj));
    } else {
      return dynamic_cast<Object*>(const_cast<Plain*>(obj));
    }
  }

  Object* Base() const { return (_h && _h->alive) ? _h->object : nullptr; }

 private:
  void Acquire(ObjectHandle* h) {
    _h = h;
    if (_h) _h->refs++;
  }
  void Release() {
    if (_h && --_h->refs == 0 && !_h->object) delete _h;
    _h = nullptr;
    _p = nullptr;
  }
  ObjectHandle* _h = nullptr;
  T* _p = nullptr;
};

// True when `r` points at a live object; reads like the engine's null test.
template <class T>
bool IsAbsent(const Ref<T>& r) {
  return !r;
}
