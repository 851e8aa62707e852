/*
 * Creates data assets in memory and runs the end of their life. A new object is handed to
 * AssetStore before it is enabled, so it already has an owner when OnEnable runs; destruction runs
 * the hooks and marks the object dead, but leaves its memory to the store.
 */
#include "engine/assets/ScriptableObject.h"

#include "engine/assets/detail/AssetStore.h"
#include "engine/base/Debug.h"

CO_REGISTER(ScriptableObject, Object) {}

ScriptableObject* ScriptableObject::CreateInstance(const TypeInfo& type) {
  if (!type.IsAssignableTo(ScriptableObject::StaticType())) {
    Debug::LogError("assets: not a data asset type: " + type.Name());
    return nullptr;
  }
  Object* obj = type.Create();
  if (!obj) {
    Debug::LogError("assets: can't create abstract type: " + type.Name());
    return nullptr;
  }
  // Valid only because of the type test at the top.
  auto* asset = static_cast<ScriptableObject*>(obj);
  AssetStore::Adopt(asset);
  AssetStore::Enable(asset);
  return asset;
}

ScriptableObject* ScriptableObject::CreateInstance(const std::string& typeName) {
  const TypeInfo* t = TypeInfo::Find(typeName);
  if (!t) {
    Debug::LogError("assets: unknown type: " + typeName);
    return nullptr;
  }
  return CreateInstance(*t);
}

void ScriptableObject::DestroyNow() {
  if (!IsAlive()) return;
  if (_enabled) {
    _enabled = false;
    OnDisable();
  }
  OnDestroy();
  MarkDestroyed();
  // The store frees it at its next sweep.
  AssetStore::NoteDestroyed(this);
}
