#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/base/Ref.h"

// A data asset of which one is packaged, loaded on first use: first the asset named after the
// type at the top of the asset folders, else the first asset of the type anywhere. A failed
// search is logged and tried again on the next access.
template <class T>
class ScriptableObjectSingleton : public ScriptableObject {
 public:
  static T* Instance() {
    if (!_instance) {
      const std::string& typeName = T::StaticType().Name();
      _instance = Ref<T>(Resources::Load<T>(typeName));
      if (!_instance) {
        auto all = Resources::LoadAll<T>("");
        if (!all.empty()) _instance = Ref<T>(all.front());
      }
      if (!_instance)
        Debug::LogError("Could not load ScriptableObjectSingleton: " + typeName +
                        " - Make sure it exists in a Resources directory.");
    }
    return _instance.get();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }

 protected:
  ScriptableObjectSingleton() = default;
  static inline Ref<T> _instance;
};
