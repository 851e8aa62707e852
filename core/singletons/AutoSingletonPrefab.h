#pragma once
#include <string>

#include "core/singletons/AutoSingletonBase.h"
#include "core/strings/StringUtils.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"

// A component whose Instance copies a packaged template carrying it: the template named after the
// type in title case ("SoundManager" -> "Sound Manager"), else any template whose root carries T.
// The copy is renamed to the type's name. A second instance logs and destroys its own object.
template <class T>
class AutoSingletonPrefab : public AutoSingletonBase<T, AutoSingletonPrefab<T>> {
  using Base = AutoSingletonBase<T, AutoSingletonPrefab<T>>;
  friend Base;

 protected:
  AutoSingletonPrefab() = default;

  void Awake() override {
    if (!Base::_instance) {
      Base::_instance = Ref<T>(static_cast<T*>(this));
    } else if (Base::_instance.get() != static_cast<T*>(this)) {
      Debug::Log("Destroying additional SingletonBehaviour: " + T::StaticType().Name());
      Object::Destroy(this->gameObject());
    }
  }

 private:
  static void CreateInstance() {
    const std::string& typeName = T::StaticType().Name();
    GameObject* source = Resources::Load<GameObject>(StringUtils::Titelize(typeName));
    if (!source) {
      auto carriers = Resources::LoadAll<T>("");
      if (!carriers.empty() && carriers.front()) source = carriers.front()->gameObject();
    }
    if (!source) {
      Debug::LogError("Could not load AutoSingletonPrefab: " + typeName +
                      " - Make sure it exists in the Resources directory.");
      return;
    }
    GameObject* copy = Instantiate(source);
    if (!copy) return;
    T* component = copy->GetComponent<T>();
    if (!component) {
      Debug::LogError("Could not load AutoSingletonPrefab: " + typeName + " - Prefab does not have the component.");
      return;
    }
    Base::_instance = Ref<T>(component);
    copy->SetName(typeName);
  }
};
