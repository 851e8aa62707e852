#pragma once
#include "core/strings/StringUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

// A component whose Instance creates it when none exists: a new object in the active scene,
// named after the type in title case ("RuntimeSoundPool" -> "Runtime Sound Pool"). Any second
// instance destroys its own object at the end of the frame, silently. T must be registered.
template <class T>
class AutoSingletonBehaviour : public Behaviour {
 public:
  static T* Instance() {
    EnsureInstanceExists();
    return _instance.get();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  static void EnsureInstanceExists() {
    if (!_instance) CreateInstance();
  }

 protected:
  AutoSingletonBehaviour() = default;

  void Awake() override {
    if (!_instance)
      _instance = Ref<T>(static_cast<T*>(this));
    else
      Object::Destroy(gameObject());
  }
  // Losing the registered component takes its object with it.
  void OnDestroy() override {
    if (_instance.get() == static_cast<T*>(this)) {
      Object::Destroy(gameObject());
      _instance = nullptr;
    }
  }

  static inline Ref<T> _instance;

 private:
  static void CreateInstance() {
    GameObject* go = GameObject::Create(StringUtils::Titelize(T::StaticType().Name()));
    _instance = Ref<T>(go->template AddComponent<T>());
  }
};
