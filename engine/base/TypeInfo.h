#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/StaticReset.h"

class Object;

// Which per-frame and contact hooks a behaviour type declares; found at registration so the frame
// loop and the contact diff only visit behaviours that have something to do.
enum HookFlags : unsigned {
  kHookNone = 0,
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  // Contact hooks: the physics step builds a contact report only for behaviours that take it.
  kHookCollisionEnter = 1u << 3,
  kHookCollisionStay = 1u << 4,
  kHookCollisionExit = 1u << 5,
  kHookTriggerEnter = 1u << 6,
  kHookTriggerStay = 1u << 7,
  kHookTriggerExit = 1u << 8,
};

// Run-time description of a registered class: name, base chain, interfaces, factory, order.
class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base);

  const std::string& Name() const { return _name; }
  const TypeInfo* Base() const { return _base; }
  // Interface names in declared order (abstract classes with the I prefix).
  const std::vector<std::string>& Interfaces() const { return _interfaces; }
  int ExecutionOrder() const { return _executionOrder; }
  unsigned Hooks() const { return _hooks; }
  bool IsAbstract() const { return !_factory; }

  // True when this type is `other` or derives from it, or implements an interface named `other`.
  bool IsAssignableTo(const TypeInfo& other) const;
  bool IsSubclassOf(const TypeInfo& other) const { return this != &other && IsAssignableTo(other); }
  bool Implements(const std::string& interfaceName) const;

  // A new default instance; nullptr for abstract types.
  Object* Create() const { return _factory ? _factory() : nullptr; }

  // Registry.
  static const TypeInfo* Find(const std::string& name);
  // Every registered type assignable to `base` (itself included), sorted by name for a stable order.
  static std::vector<const TypeInfo*> AllAssignableTo(const TypeInfo& base);

  // Set up by the registration macros.
  TypeInfo& SetFactory(std::function<Object*()> f) {
    _factory = std::move(f);
    return *this;
  }
  TypeInfo& SetExecutionOrder(int order) {
    _executionOrder = order;
    return *this;
  }
  TypeInfo& AddInterface(std::string name) {
    _interfaces.push_back(std::move(name));
    return *this;
  }
  TypeInfo& SetHooks(unsigned hooks) {
    _hooks = hooks;
    return *this;
  }

 private:
  std::string _name;
  const TypeInfo* _base;
  std::vector<std::string> _interfaces;
  std::function<Object*()> _factory;
  int _executionOrder = 0;
  unsigned _hooks = 0;
};

// Declares the type hooks inside a class body.
#define CO_OBJECT(Type, BaseType)                                   \
 public:                                                            \
  using Super = BaseType;                                           \
  static const TypeInfo& StaticType();                              \
  const TypeInfo& GetType() const override { return StaticType(); } \
                                                                    \
 private:

namespace type_detail {
template <class T>
constexpr bool kConcrete = !std::is_abstract_v<T> && std::is_default_constructible_v<T>;
// A factory for concrete types, none for abstract ones (a template, so `new T` is never compiled
// for an abstract T).
template <class T>
Object* (*FactoryOf())() {
  if constexpr (kConcrete<T>) {
    return []() -> Object* { return new T(); };
  } else {
    return nullptr;
  }
}
}  // namespace type_detail

// Hook detection defaults to none; behaviours provide HooksOf<T>().
template <class T>
unsigned TypeHooks() {
  if constexpr (requires { T::template HooksOf<T>(); }) {
    return T::template HooksOf<T>();
  } else {
    return 0;
  }
}

// Registers a type in its .cpp. A trailing block may adjust the TypeInfo:
//   CO_REGISTER(Foo, Behaviour) { t.SetExecutionOrder(-10); }
#define CO_REGISTER(Type, BaseType)                                                  \
  static void co_configure_##Type(TypeInfo& t);                                      \
  const TypeInfo& Type::StaticType() {                                               \
    static TypeInfo* info = [] {                                                     \
      auto* t = new TypeInfo(#Type, &BaseType::StaticType());                        \
      if (auto f = type_detail::FactoryOf<Type>()) t->SetFactory(f);                 \
      t->SetHooks(TypeHooks<Type>());                                                \
      co_configure_##Type(*t);                                                       \
      return t;                                                                      \
    }();                                                                             \
    return *info;                                                                    \
  }                                                                                  \
  [[maybe_unused]] static const TypeInfo& co_registered_##Type = Type::StaticType(); \
  static void co_configure_##Type([[maybe_unused]] TypeInfo& t)

// Puts a type's statics that outlive a scene back to their start values at every
// Engine::ResetForTests; written beside the type's CO_REGISTER, as the body of the type's
// `static void ResetStatics()`:
//   CO_RESET_STATICS(Foo) { _count = 0; }
#define CO_RESET_STATICS(Type)                                                                                \
  [[maybe_unused]] static const bool co_reset_registered_##Type = StaticReset::Register(&Type::ResetStatics); \
  void Type::ResetStatics()
