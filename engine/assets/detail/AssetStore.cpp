#include "engine/assets/detail/AssetStore.h"

#include <algorithm>

#include "engine/assets/ScriptableObject.h"
#include "engine/scene/GameObject.h"

namespace {
struct State {
  std::map<std::string, AssetStore::Entry> byPath;
  std::map<const Object*, std::string> pathOf;
  std::vector<std::unique_ptr<ScriptableObject>> owned;
  size_t destroyedOwned = 0;    // destroyed since the last sweep
  bool destroyedNamed = false;  // one of them is listed by path
};
// Never freed at exit: templates' components must not outlive the registries they touch when
// they go. UnloadAll frees everything in an orderly way.
State& S() {
  static State* s = new State();
  return *s;
}

// Frees the destroyed assets of the owned list.
void SweepOwned(State& s) {
  s.owned.erase(std::remove_if(s.owned.begin(), s.owned.end(), [](auto& a) { return !a->IsAlive(); }), s.owned.end());
  s.destroyedOwned = 0;
}
}  // namespace

AssetStore::Entry* AssetStore::Find(const std::string& path) {
  auto it = S().byPath.find(path);
  return it == S().byPath.end() ? nullptr : &it->second;
}

AssetStore::Entry& AssetStore::Add(const std::string& path) { return S().byPath[path]; }

void AssetStore::Adopt(ScriptableObject* asset, const std::string& path) {
  S().owned.emplace_back(asset);
  if (!path.empty()) {
    S().pathOf[asset] = path;
    Entry& e = Add(path);
    e.kind = Kind::Asset;
    e.asset = asset;
  }
}

void AssetStore::Enable(ScriptableObject* asset) {
  if (!asset->IsAlive() || asset->_enabled) return;
  asset->_enabled = true;
  asset->OnEnable();
}

GameObject* AssetStore::SetTemplate(const std::string& path, std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  Entry& e = Add(path);
  e.kind = Kind::Template;
  e.root = std::move(root);
  S().pathOf[raw] = path;
  return raw;
}

void AssetStore::SetFailed(const std::string& path) { Add(path).kind = Kind::Failed; }

std::string AssetStore::PathOf(const Object* obj) {
  auto it = S().pathOf.find(obj);
  return it == S().pathOf.end() ? std::string() : it->second;
}

void AssetStore::Sweep() {
  auto& s = S();
  for (auto it = s.byPath.begin(); it != s.byPath.end();) {
    Entry& e = it->second;
    bool gone = (e.kind == Kind::Asset && !e.asset->IsAlive()) || (e.kind == Kind::Template && !e.root->IsAlive());
    if (gone) {
      s.pathOf.erase(e.kind == Kind::Asset ? static_cast<const Object*>(e.asset) : e.root.get());
      it = s.byPath.erase(it);
    } else {
      ++it;
    }
  }
  SweepOwned(s);
  s.destroyedNamed = false;
}

void AssetStore::NoteDestroyed(const ScriptableObject* asset) {
  auto& s = S();
  s.destroyedOwned++;
  if (s.pathOf.count(asset)) s.destroyedNamed = true;
}

void AssetStore::SweepDestroyed() {
  auto& s = S();
  if (s.destroyedNamed) {
    Sweep();
    return;
  }
  if (s.destroyedOwned == 0) return;
  // Made in memory, so listed by no path: only the owned list holds them.
  SweepOwned(s);
}

void AssetStore::Clear() {
  auto& s = S();
  // Taken out first: destroy hooks may load or sweep while this runs.
  auto owned = std::move(s.owned);
  auto byPath = std::move(s.byPath);
  s.owned.clear();
  s.byPath.clear();
  s.pathOf.clear();
  s.destroyedOwned = 0;
  s.destroyedNamed = false;
  for (auto& a : owned) Object::DestroyImmediate(a.get());
  for (auto& [path, e] : byPath)
    if (e.root) Object::DestroyImmediate(e.root.get());
}

size_t AssetStore::OwnedCount() { return S().owned.size(); }
