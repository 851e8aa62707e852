/*
 * Keeps a static registry of enum assets, looked up by class and position, class and name, or
 * identifier. The static queries first call EnsureInstancesAreLoaded, which runs Load when the
 * flag is down; the enable and destroy hooks only lower that flag, so the rebuild waits for the
 * next query. Load groups values by exact class, adds base classes, extends their lists with
 * derived values and builds the name tables last. CreateRuntimeValue appends to the built registry
 * instead of rebuilding it.
 */
#include "core/enums/ScriptableEnum.h"

#include <algorithm>

#include "core/attributes/FieldAnnotations.h"
#include "core/attributes/HideFieldAttribute.h"
#include "core/strings/TextForm.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "engine/math/Random.h"

CO_REGISTER(ScriptableEnum, ScriptableObject) {}

namespace {
LibraryError NoValues(const TypeInfo& type) {
  return LibraryError("No ScriptableEnum values of type: " + type.Name(), LibraryError::Kind::Argument, "type");
}
LibraryError OutOfRange() {
  return LibraryError("Index was out of range. Must be non-negative and less than the size of the collection.",
                      LibraryError::Kind::ArgumentOutOfRange, "index");
}
}  // namespace

ScriptableEnum::ScriptableEnum() : _assetIndex(-1) {}

// _assetIndex is left out because it is only a cached position in the current registry.
void ScriptableEnum::Fields(FieldVisitor& v) {
  ScriptableObject::Fields(v);
  v.Field("_guid", _guid);
  AnnotateField(v, HideFieldAttribute());
}

void ScriptableEnum::OnEnable() { _assetsAreLoaded = false; }
void ScriptableEnum::OnDestroy() { _assetsAreLoaded = false; }

void ScriptableEnum::MarkAssetsForReload() { _assetsAreLoaded = false; }

void ScriptableEnum::EnsureInstancesAreLoaded() {
  if (!_assetsAreLoaded) Load();
}

void ScriptableEnum::Load() {
  // Loading the assets runs their enable hooks, which clear the flag; it is set at the very end.
  std::vector<ScriptableEnum*> loaded = Resources::LoadAll<ScriptableEnum>("");
  _assetTypes.clear();
  _assetLists.clear();
  _assetsByName.clear();
  _assetsByGUID.clear();

  for (ScriptableEnum* value : loaded) {
    // Positions may differ after a rebuild, so the cached one is dropped and Index() searches
    // again.
    value->_assetIndex = -1;
    const TypeInfo* type = &value->GetType();
    auto it = _assetLists.find(type);
    if (it != _assetLists.end()) {
      it->second.emplace_back(value);
    } else {
      // Reached once for each class, at its first value, which keeps _assetTypes free of
      // duplicates.
      _assetTypes.push_back(type);
      _assetLists[type].emplace_back(value);
    }
    // A value without a usable identifier is still a value; only the identifier look-up misses it.
    // (Stopping the whole load here would make every later query fail.)
    if (value->_guid.empty()) {
      Debug::LogError("scriptable enum " + Resources::GetPath(value) + " has no _guid", value);
      continue;
    }
    // The first value loaded keeps the identifier; a later one stays reachable by position and
    // name.
    if (_assetsByGUID.count(value->_guid)) {
      Debug::LogError("scriptable enum " + Resources::GetPath(value) + " repeats the _guid " + value->_guid, value);
      continue;
    }
    _assetsByGUID[value->_guid] = value;
  }

  // Finds ancestors below ScriptableEnum that have no values of their own. If Sword derives from
  // Weapon and only Sword has assets, Weapon is added here so that queries on it find the swords.
  // They gather in a separate vector because growing _assetTypes inside the loop over it would
  // invalidate the iteration.
  std::vector<const TypeInfo*> bases;
  for (const TypeInfo* type : _assetTypes) {
    for (const TypeInfo* b = type->Base();
         b && b != &ScriptableEnum::StaticType() && b->IsSubclassOf(ScriptableEnum::StaticType()); b = b->Base()) {
      if (std::find(_assetTypes.begin(), _assetTypes.end(), b) == _assetTypes.end() &&
          std::find(bases.begin(), bases.end(), b) == bases.end())
        bases.push_back(b);
    }
  }
  for (const TypeInfo* b : bases) {
    _assetTypes.push_back(b);
    // Indexing creates the empty list; the next loop fills only lists that already exist.
    _assetLists[b];
  }

  // Derived values go behind the exact-class ones already in place, so Index() also holds in a
  // value's own class list. With two plain Weapons and three Swords, the Weapon list has five
  // entries and the Swords sit at 2 to 4 there, while their Index() stays 0 to 2.
  for (ScriptableEnum* value : loaded)
    for (auto& [type, list] : _assetLists)
      if (type != &value->GetType() && value->GetType().IsSubclassOf(*type)) list.emplace_back(value);

  // Must follow the step above, so that a name can also be found through a base class. Names need
  // to be unique within each list, derived values included; on a clash the first keeps the name
  // and the other stays in the list.
  for (auto& [type, list] : _assetLists) {
    auto& byName = _assetsByName[type];
    for (auto& ref : list) {
      ScriptableEnum* value = ref.get();
      if (!value) continue;
      if (byName.count(value->name())) {
        Debug::LogError("Duplicate ScriptableEnum name: " + TextForm::OfObject(value), value);
        continue;
      }
      byName[value->name()] = ref;
    }
  }
  _assetsAreLoaded = true;
}

int ScriptableEnum::Index() {
  // -1 means not looked up yet. A failed search throws before anything is stored, so it is tried
  // again on the next call.
  if (_assetIndex >= 0) return _assetIndex;
  _assetIndex = GetIndex();
  return _assetIndex;
}

// Searches the exact class's list by identity, and throws if this value is not in the registry.
int ScriptableEnum::GetIndex() {
  EnsureInstancesAreLoaded();
  auto it = _assetLists.find(&GetType());
  if (it != _assetLists.end()) {
    auto& list = it->second;
    for (size_t i = 0; i < list.size(); i++)
      if (list[i].get() == this) return static_cast<int>(i);
  }
  throw LibraryError("No ScriptableEnum value in asset list for type: " + GetType().Name() + ", with value: " + name(),
                     LibraryError::Kind::KeyNotFound);
}

// An unknown class and an unknown name fail with different error kinds, Argument and KeyNotFound.
ScriptableEnum* ScriptableEnum::GetValue(const TypeInfo& type, const std::string& name) {
  EnsureInstancesAreLoaded();
  auto it = _assetsByName.find(&type);
  if (it == _assetsByName.end()) throw NoValues(type);
  auto v = it->second.find(name);
  if (v == it->second.end())
    throw LibraryError("No ScriptableEnum value with name: " + name, LibraryError::Kind::KeyNotFound);
  return v->second.get();
}

ScriptableEnum* ScriptableEnum::GetValue(const TypeInfo& type, int index) {
  EnsureInstancesAreLoaded();
  auto it = _assetLists.find(&type);
  if (it == _assetLists.end()) throw NoValues(type);
  if (index < 0 || static_cast<size_t>(index) >= it->second.size()) throw OutOfRange();
  return it->second[static_cast<size_t>(index)].get();
}

// An unknown class gives an empty result here and 0 in GetCount, where GetValue throws. The result
// is a separate vector, so later registry changes do not disturb a caller's loop over it.
std::vector<ScriptableEnum*> ScriptableEnum::GetValues(const TypeInfo& type) {
  EnsureInstancesAreLoaded();
  std::vector<ScriptableEnum*> out;
  auto it = _assetLists.find(&type);
  if (it != _assetLists.end())
    for (auto& r : it->second) out.push_back(r.get());
  return out;
}

int ScriptableEnum::GetCount(const TypeInfo& type) {
  EnsureInstancesAreLoaded();
  auto it = _assetLists.find(&type);
  return it == _assetLists.end() ? 0 : static_cast<int>(it->second.size());
}

ScriptableEnum* ScriptableEnum::GetRandomValue(const TypeInfo& type) {
  EnsureInstancesAreLoaded();
  auto it = _assetLists.find(&type);
  if (it == _assetLists.end() || it->second.empty())
    throw LibraryError("No ScriptableEnums of Type: " + type.Name(), LibraryError::Kind::Argument, "type");
  // The result is used as an index without a check, so this relies on Range leaving out its upper
  // bound.
  return it->second[static_cast<size_t>(Random::Range(0, static_cast<int>(it->second.size())))].get();
}

std::vector<const TypeInfo*> ScriptableEnum::GetAllTypes() {
  EnsureInstancesAreLoaded();
  return _assetTypes;
}

ScriptableEnum* ScriptableEnum::GetValueFromGUID(const std::string& guid) {
  EnsureInstancesAreLoaded();
  auto it = _assetsByGUID.find(guid);
  if (it == _assetsByGUID.end())
    throw LibraryError("The given key '" + guid + "' was not present in the dictionary.",
                       LibraryError::Kind::KeyNotFound);
  return it->second.get();
}

ScriptableEnum* ScriptableEnum::CreateRuntimeValue(const TypeInfo& type, const std::string& name) {
  // Has to come first: the flag is raised again below, which is only right for a registry that has
  // been built.
  EnsureInstancesAreLoaded();
  auto* value = dynamic_cast<ScriptableEnum*>(ScriptableObject::CreateInstance(type));
  // Its enable hook marked the registry stale; it is still valid, so keep it.
  _assetsAreLoaded = true;
  if (!value) return nullptr;
  value->SetName(name);
  // Appending leaves existing positions alone, so indexes already cached stay correct. The value
  // is not entered in the identifier table.
  _assetLists[&type].emplace_back(value);
  for (auto& [t, list] : _assetLists)
    if (t != &type && type.IsSubclassOf(*t)) list.emplace_back(value);
  auto& byName = _assetsByName[&type];
  if (byName.count(name)) Debug::LogError("Duplicate ScriptableEnum name: " + TextForm::OfObject(value), value);
  else byName[name] = Ref<ScriptableEnum>(value);
  return value;
}
