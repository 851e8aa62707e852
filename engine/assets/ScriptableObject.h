#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

// A data asset: a named record of serialised fields, loaded from assets/ or made in memory.
// The asset system owns every data asset; others hold Ref<T> or plain pointers.
class ScriptableObject : public Object {
  CO_OBJECT(ScriptableObject, Object)
 public:
  // A new asset in memory with default fields; its enable hook has run. Owned by the asset system.
  template <class T>
  static T* CreateInstance() {
    return static_cast<T*>(CreateInstance(T::StaticType()));
  }
  // nullptr (logged) for an abstract or non-asset type.
  static ScriptableObject* CreateInstance(const TypeInfo& type);
  static ScriptableObject* CreateInstance(const std::string& typeName);

 protected:
  // Only subclasses are data assets.
  ScriptableObject() = default;
  // Runs when the asset is loaded or created (after its fields are set).
  virtual void OnEnable() {}
  // Runs when the asset is unloaded or destroyed, before OnDestroy.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void DestroyNow() override;

 private:
  friend class AssetStore;
  bool _enabled = false;
};
