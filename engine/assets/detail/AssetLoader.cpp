/*
 * Turns asset paths into loaded objects. A request is normalised and goes to a provider if one
 * covers the type; otherwise Ensure looks in AssetStore, reads the file's head to learn its type,
 * and loads the body only when that type can answer the request. PickEntry then takes the wanted
 * object out of the entry. Reading a body may load further assets through the reference codec, so
 * these functions must cope with being entered again halfway through a load.
 */
#include "engine/assets/detail/AssetLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/base/Debug.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {
// Whether a file of type `fileType` can answer a request for `want`.
bool CanAnswer(const TypeInfo& fileType, const TypeInfo& want) {
  // A scene file never answers, not even a request for Object, so LoadAll passes over scenes
  // without building them.
  if (&fileType == &Scene::StaticType()) return false;
  // A template may answer for any component type. Whether its root has that component is known
  // only once it is built, so PickEntry decides that.
  if (&fileType == &GameObject::StaticType())
    return GameObject::StaticType().IsAssignableTo(want) || want.IsAssignableTo(Component::StaticType());
  return fileType.IsAssignableTo(want);
}

// The entry may have been loaded for another request, so its type is checked again. Failed entries
// give null.
Object* PickEntry(const AssetStore::Entry& e, const TypeInfo& want) {
  if (e.kind == AssetStore::Kind::Asset) return e.asset->GetType().IsAssignableTo(want) ? e.asset : nullptr;
  if (e.kind == AssetStore::Kind::Template) {
    std::string ignored;
    return AssetRefCodec::Pick(e.root.get(), want, "", ignored);
  }
  return nullptr;
}

}  // namespace

AssetLoader& AssetLoader::Get() {
  static AssetLoader loader;
  return loader;
}

const Resources::Provider* AssetLoader::ProviderFor(const TypeInfo& type) const {
  // The first match wins, so the order of AddProvider calls matters when types overlap. The result
  // points into the vector and holds only until the next AddProvider.
  for (auto& p : _providers)
    if (type.IsAssignableTo(*p.type)) return &p.provider;
  return nullptr;
}

std::string AssetLoader::FileOf(const std::string& path) { return AssetPaths::FileOf(Root(), path); }

// A file's head: parsed JSON and its type. Problems are logged once: the path is remembered as broken.
AssetLoader::Head AssetLoader::ReadHead(const std::string& path, json& j, const TypeInfo*& type) {
  const std::string file = FileOf(path);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return Head::Missing;
  const std::string source = path + ".json";
  if (Status read = ReadJsonFile(file, j, source); !read) {
    Debug::LogError("assets: " + read.message);
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  // JSON without a "$type" is some other kind of file. It is neither logged nor remembered as
  // failed, so each new request reads it again.
  if (!j.is_object() || !j.contains("$type")) return Head::Foreign;
  const json& t = j["$type"];
  if (!t.is_string()) {
    Debug::LogError("assets: " + source + ": $type: expected a type name");
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  type = TypeInfo::Find(t.get<std::string>());
  bool usable = type && (type == &GameObject::StaticType() || type == &Scene::StaticType() ||
                         type->IsAssignableTo(ScriptableObject::StaticType()));
  if (!usable) {
    Debug::LogError("assets: " + source + ": " + (type ? "not an asset type '" : "unknown type '") +
                    t.get<std::string>() + "'");
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  // Scene is let through because CanAnswer turns it down before LoadBody could try to create one.
  if (type->IsAbstract() && type != &Scene::StaticType()) {
    Debug::LogError("assets: " + source + ": can't create abstract type '" + type->Name() + "'");
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  return Head::Ok;
}

// Expects a type that passed both ReadHead and CanAnswer: either GameObject or a concrete data
// asset type, which the cast below relies on.
void AssetLoader::LoadBody(const std::string& path, const json& j, const TypeInfo& type) {
  const std::string source = path + ".json";
  if (&type == &GameObject::StaticType()) {
    ObjectTreeReader::LoadTemplate(path, j);
    return;
  }
  auto* asset = static_cast<ScriptableObject*>(type.Create());
  asset->SetName(AssetPaths::BaseName(path));
  // Registered before its fields are read, so assets may refer to each other in a ring.
  AssetStore::Adopt(asset, path);
  AssetRefCodec refs(source);
  JsonFieldReader reader(j, &refs, source);
  reader.Read(*asset);
  // Enabled last, so OnEnable sees the asset's own fields. In a ring where A refers to B and B to
  // A, loading A loads B in the middle of A's fields; B finds A's entry and is enabled first,
  // while A is still partly read.
  AssetStore::Enable(asset);
}

// The loaded entry for `path` (loading it when `want` may be answered by it), or null.
const AssetStore::Entry* AssetLoader::Ensure(const std::string& path, const TypeInfo& want, bool& missing) {
  missing = false;
  // Drops entries of destroyed assets first, so Find can't return a dead one and its path is
  // loaded afresh from the file.
  AssetStore::Sweep();
  if (auto* e = AssetStore::Find(path)) return e;
  // A template that reaches its own path while being built would otherwise start building itself
  // again without end.
  if (ObjectTreeReader::IsBuilding(path)) return nullptr;
  json j;
  const TypeInfo* type = nullptr;
  switch (ReadHead(path, j, type)) {
    case Head::Missing: missing = true; return nullptr;
    case Head::Foreign: return nullptr;
    // ReadHead has just stored a Failed entry. Returning it lets LoadReferenced tell a broken file
    // from one of the wrong type.
    case Head::Broken: return AssetStore::Find(path);
    case Head::Ok: break;
  }
  // Nothing is stored on a mismatch, so a later request with a fitting type can still load the
  // file.
  if (!CanAnswer(*type, want)) return nullptr;
  LoadBody(path, j, *type);
  return AssetStore::Find(path);
}
Object* AssetLoader::Load(const std::string& path, const TypeInfo& type) {
  std::string p;
  if (!AssetPaths::Normalise(path, p)) return nullptr;
  // A provider's answer is final: when it has nothing, no file is tried.
  if (const Resources::Provider* provider = ProviderFor(type)) {
    std::string ignored;
    Object* o = provider->load(p, ignored);
    return o && o->GetType().IsAssignableTo(type) ? o : nullptr;
  }
  bool missing;
  const AssetStore::Entry* e = Ensure(p, type, missing);
  return e ? PickEntry(*e, type) : nullptr;
}

Object* AssetLoader::LoadReferenced(const std::string& path, const TypeInfo& type, std::string& error) {
  std::string p;
  if (!AssetPaths::Normalise(path, p)) {
    error = "bad asset path '" + path + "'";
    return nullptr;
  }
  if (const Resources::Provider* provider = ProviderFor(type)) {
    Object* o = provider->load(p, error);
    if (o && !o->GetType().IsAssignableTo(type)) {
      error = "'" + p + "' is not a " + type.Name();
      return nullptr;
    }
    return o;
  }
  // Ensure would return null for this case too, but the error would then wrongly blame the type.
  if (ObjectTreeReader::IsBuilding(p) && !AssetStore::Find(p)) {
    error = "'" + p + "' refers back to a template that is still being built";
    return nullptr;
  }
  bool missing;
  const AssetStore::Entry* e = Ensure(p, type, missing);
  if (!e) {
    // Without an entry and with the file present, the file is either no asset at all or of a type
    // that can't answer.
    error = missing ? "missing asset '" + p + "'" : "'" + p + "' is not a " + type.Name();
    return nullptr;
  }
  if (e->kind == AssetStore::Kind::Failed) {
    error = "asset '" + p + "' could not be loaded";
    return nullptr;
  }
  if (Object* o = PickEntry(*e, type)) return o;
  error = "'" + p + "' is not a " + type.Name();
  return nullptr;
}

std::vector<Object*> AssetLoader::LoadAll(const std::string& folder, const TypeInfo& type) {
  std::vector<Object*> out;
  std::string f;
  if (!AssetPaths::NormaliseFolder(folder, f)) return out;
  fs::path dir = fs::path(Root()) / f;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<std::string> paths;
  for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    if (!it->is_regular_file(ec)) {
      // A folder or device named like a data file is a mistake worth naming; it is skipped.
      Debug::LogError("assets: " + it->path().string() + " is not a file; skipped");
      continue;
    }
    // Taken relative to the root and not to `dir`, so names match those given to Load:
    // "<root>/EnemyTypes/Intern.json" becomes "EnemyTypes/Intern.json", then "EnemyTypes/Intern".
    std::string rel = fs::relative(it->path(), Root(), ec).generic_string();
    if (ec) continue;
    std::string p;
    if (AssetPaths::Normalise(rel, p)) paths.push_back(p);
  }
  // Directory iteration has no fixed order; sorting makes both the load order and the result
  // repeatable.
  std::sort(paths.begin(), paths.end());
  for (auto& p : paths) {
    if (AppLifecycle::isTerminationRequested()) break;  // shutting down: the rest is not needed
    bool missing;
    if (const AssetStore::Entry* e = Ensure(p, type, missing))
      if (Object* o = PickEntry(*e, type)) out.push_back(o);
  }
  return out;
}

std::string AssetLoader::PathOf(const Object* obj) const {
  if (!obj) return {};
  // The store lists data assets and template roots only, so providers and components are handled
  // after it.
  std::string p = AssetStore::PathOf(obj);
  if (!p.empty()) return p;
  if (const Resources::Provider* provider = ProviderFor(obj->GetType())) return provider->pathOf(*obj);
  // A component takes its GameObject's path only when that object has no parent; one on a child
  // object gets an empty path.
  if (auto* c = dynamic_cast<const Component*>(obj)) {
    if (c->gameObject() && c->gameObject()->transform()->parent() == nullptr)
      return AssetStore::PathOf(c->gameObject());
  }
  return {};
}

void AssetLoader::UnloadAll() {
  // The store goes first, so destroy hooks of assets run before the providers forget their
  // objects.
  AssetStore::Clear();
  for (auto& p : _providers)
    if (p.provider.unload) p.provider.unload();
}

void AssetLoader::AddProvider(const TypeInfo& type, Resources::Provider provider) {
  // The type is kept by address, so it must outlive the loader.
  _providers.push_back({&type, std::move(provider)});
}

Status AssetLoader::SetRoot(const std::string& dir) {
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return Status::Fail("asset folder not found: " + dir);
  // Brings different spellings of a folder to one form, so naming the current root again unloads
  // nothing: from "/game", "assets/" becomes "/game/assets/" and then "/game/assets". A lone "/"
  // is kept.
  std::string abs = fs::absolute(dir, ec).lexically_normal().generic_string();
  while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
  if (abs != _root) {
    // Runs while _root is still the old one, so a destroy hook that loads something still reads
    // from the old folder.
    UnloadAll();
    _root = abs;
  }
  return Status::Ok();
}

const std::string& AssetLoader::Root() {
  // Found on first use, so a SetRoot call made earlier skips the search. The returned reference
  // shows later root changes too.
  if (_root.empty()) _root = Resources::DefaultRoot();
  return _root;
}
