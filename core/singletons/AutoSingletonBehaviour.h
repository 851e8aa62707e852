#pragma once
#include "core/singletons/AutoSingletonBase.h"
#include "core/strings/StringUtils.h"

// A component whose Instance creates it when none exists: a new object in the active scene,
// named after the type in title case ("RuntimeSoundPool" -> "Runtime Sound Pool"). Any second
// instance destroys its own object at the end of the frame, silently. T must be registered.
template <class T>
class AutoSingletonBehaviour : public AutoSingletonBase<T, AutoSingletonBehaviour<T>> {
  using Base = AutoSingletonBase<T, AutoSingletonBehaviour<T>>;
  friend Base;

 protected:
  AutoSingletonBehaviour() = default;

  void Awake() override {
    if (!Base::_instance) Base::_instance = Ref<T>(static_cast<T*>(this));
    else Object::Destroy(this->gameObject());
  }

 private:
  static void CreateInstance() {
    GameObject* go = GameObject::Create(StringUtils::Titelize(T::StaticType().Name()));
    Base::_instance = Ref<T>(go->template AddComponent<T>());
  }
};
