#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"

// Base of enumerations whose values are data assets: each packaged asset is one value, named by
// its asset name. One registry, built from every packaged value on first query, answers by class
// and name, class and position, identifier text, or at random. Loading or destroying any value
// (or MarkAssetsForReload) makes the next query rebuild it.
class ScriptableEnum : public ScriptableObject {
  CO_OBJECT(ScriptableEnum, ScriptableObject)
 public:
  ScriptableEnum();

  // Position in the list of its exact class (cached).
  int Index();
  const std::string& GUID() const { return _guid; }

  template <class T>
  static T* GetValue(const std::string& name) {
    return static_cast<T*>(GetValue(T::StaticType(), name));
  }
  static ScriptableEnum* GetValue(const TypeInfo& type, const std::string& name);
  template <class T>
  static T* GetValue(int index) {
    return static_cast<T*>(GetValue(T::StaticType(), index));
  }
  static ScriptableEnum* GetValue(const TypeInfo& type, int index);
  template <class T>
  static std::vector<T*> GetValues() {
    std::vector<T*> out;
    for (ScriptableEnum* v : GetValues(T::StaticType())) out.push_back(static_cast<T*>(v));
    return out;
  }
  static std::vector<ScriptableEnum*> GetValues(const TypeInfo& type);
  template <class T>
  static int GetCount() {
    return GetCount(T::StaticType());
  }
  static int GetCount(const TypeInfo& type);
  template <class T>
  static T* GetRandomValue() {
    return static_cast<T*>(GetRandomValue(T::StaticType()));
  }
  static ScriptableEnum* GetRandomValue(const TypeInfo& type);
  static std::vector<const TypeInfo*> GetAllTypes();
  static ScriptableEnum* GetValueFromGUID(const std::string& guid);
  // A new in-memory value of T named `name`, appended to T's list and its bases' lists.
  template <class T>
  static T* CreateRuntimeValue(const std::string& name) {
    return static_cast<T*>(CreateRuntimeValue(T::StaticType(), name));
  }
  static ScriptableEnum* CreateRuntimeValue(const TypeInfo& type, const std::string& name);
  static void MarkAssetsForReload();

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static void EnsureInstancesAreLoaded();
  static void Load();
  int GetIndex();

  int _assetIndex = -1;
  std::string _guid;

  static inline bool _assetsAreLoaded = false;
  static inline std::vector<const TypeInfo*> _assetTypes;
  static inline std::map<const TypeInfo*, std::vector<Ref<ScriptableEnum>>> _assetLists;
  static inline std::map<const TypeInfo*, std::map<std::string, Ref<ScriptableEnum>>> _assetsByName;
  static inline std::map<std::string, Ref<ScriptableEnum>> _assetsByGUID;
};
