#pragma once
#include <string>

#include "core/strings/StringUtils.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

// A component whose Instance copies a packaged template carrying it: the template named after the
// type in title case ("SoundManager" -> "Sound Manager"), else any template whose root carries T.
// The copy is renamed to the type's name. A second instance logs and destroys its own object.
template <class T>
class AutoSingletonPrefab : public Behaviour {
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
  AutoSingletonPrefab() = default;

  void Awake() override {
    if (!_instance) {
      _instance = Ref<T>(static_cast<T*>(this));
    } else if (_instance.get() != static_cast<T*>(this)) {
      Debug::Log("Destroying additional SingletonBehaviour: " + T::StaticType().Name());
      Object::Destroy(gameObject());
    }
  }
  void OnDestroy() override {
    if (_instance.get() == static_cast<T*>(this)) {
      Object::Destroy(gameObject());
      _instance = nullptr;
    }
  }

  static inline Ref<T> _instance;

 private:
  static void CreateInstance() {
    const std::string& typeName = T::StaticType().Name();
    GameObject* source = Resources::Load<GameObject>(StringUtils::Titelize(typeName));
    if (!source) {
      auto carriers = Resources::LoadAll<T>("");
      if (!carriers.empty() && carriers.front()) source = carriers.front()->gameObject();
    }
    if (!source) {
      Debug::LogError("Could not load AutoSingletonPrefab: " + typeName + " - Make sure it exists in the Resources directory.");
      return;
    }
    GameObject* copy = Instantiate(source);
    if (!copy) return;
    T* component = copy->GetComponent<T>();
    if (!component) {
      Debug::LogError("Could not load AutoSingletonPrefab: " + typeName + " - Prefab does not have the component.");
      return;
    }
    _instance = Ref<T>(component);
    copy->SetName(typeName);
  }
};
