#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

// What the self-creating singletons share: the registered instance, made on first demand by
// `Make::CreateInstance()`, and the registered component taking its object with it when it goes.
template <class T, class Make>
class AutoSingletonBase : public Behaviour {
 public:
  static T* Instance() {
    EnsureInstanceExists();
    return _instance.get();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  static void EnsureInstanceExists() {
    if (!_instance) Make::CreateInstance();
  }

 protected:
  AutoSingletonBase() = default;

  void OnDestroy() override {
    if (_instance.get() == static_cast<T*>(this)) {
      Object::Destroy(gameObject());
      _instance = nullptr;
    }
  }

  static inline Ref<T> _instance;
};
