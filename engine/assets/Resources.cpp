#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/assets/detail/AssetStore.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {
std::string& RootVar() {
  static std::string root;
  return root;
}

std::string BaseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct ProviderEntry {
  const TypeInfo* type;
  Resources::Provider provider;
};
std::vector<ProviderEntry>& Providers() {
  static std::vector<ProviderEntry> providers;
  return providers;
}
// The provider that keeps assets of `type`, or null.
const Resources::Provider* ProviderFor(const TypeInfo& type) {
  for (auto& p : Providers())
    if (type.IsAssignableTo(*p.type)) return &p.provider;
  return nullptr;
}

bool ValidSegments(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string seg = path.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}

// A file's head: parsed JSON and its type. Problems are logged once: the path is remembered as broken.
enum class Head { Missing, Foreign, Broken, Ok };

Head ReadHead(const std::string& path, json& j, const TypeInfo*& type) {
  const std::string file = Resources::FileOf(path);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return Head::Missing;
  const std::string source = path + ".json";
  std::string text, error;
  if (!JsonFields::ReadFile(file, text, error) || !JsonFields::Parse(text, source, j, error)) {
    Debug::LogError(error);
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  if (!j.is_object() || !j.contains("$type")) return Head::Foreign;
  const json& t = j["$type"];
  if (!t.is_string()) {
    Debug::LogError(source + ": $type: expected a type name");
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  type = TypeInfo::Find(t.get<std::string>());
  bool usable = type && (type == &GameObject::StaticType() || type == &Scene::StaticType() ||
                         type->IsAssignableTo(ScriptableObject::StaticType()));
  if (!usable) {
    Debug::LogError(source + ": " + (type ? "not an asset type '" : "unknown type '") + t.get<std::string>() + "'");
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  if (type->IsAbstract() && type != &Scene::StaticType()) {
    Debug::LogError(source + ": can't create abstract type '" + type->Name() + "'");
    AssetStore::SetFailed(path);
    return Head::Broken;
  }
  return Head::Ok;
}

// Whether a file of type `fileType` can answer a request for `want`.
bool CanAnswer(const TypeInfo& fileType, const TypeInfo& want) {
  if (&fileType == &Scene::StaticType()) return false;
  if (&fileType == &GameObject::StaticType())
    return GameObject::StaticType().IsAssignableTo(want) || want.IsAssignableTo(Component::StaticType());
  return fileType.IsAssignableTo(want);
}

void LoadBody(const std::string& path, const json& j, const TypeInfo& type) {
  const std::string source = path + ".json";
  if (&type == &GameObject::StaticType()) {
    ObjectTreeReader::LoadTemplate(path, j);
    return;
  }
  auto* asset = static_cast<ScriptableObject*>(type.Create());
  asset->SetName(BaseName(path));
  // Registered before its fields are read, so assets may refer to each other in a ring.
  AssetStore::Adopt(asset, path);
  AssetRefCodec refs(source);
  JsonFieldReader reader(j, &refs, source);
  reader.Read(*asset);
  AssetStore::Enable(asset);
}

Object* PickEntry(const AssetStore::Entry& e, const TypeInfo& want) {
  if (e.kind == AssetStore::Kind::Asset) return e.asset->GetType().IsAssignableTo(want) ? e.asset : nullptr;
  if (e.kind == AssetStore::Kind::Template) {
    std::string ignored;
    return AssetRefCodec::Pick(e.root.get(), want, "", ignored);
  }
  return nullptr;
}

// The loaded entry for `path` (loading it when `want` may be answered by it), or null.
const AssetStore::Entry* Ensure(const std::string& path, const TypeInfo& want, bool& missing) {
  missing = false;
  AssetStore::Sweep();
  if (auto* e = AssetStore::Find(path)) return e;
  if (ObjectTreeReader::IsBuilding(path)) return nullptr;
  json j;
  const TypeInfo* type = nullptr;
  switch (ReadHead(path, j, type)) {
    case Head::Missing: missing = true; return nullptr;
    case Head::Foreign: return nullptr;
    case Head::Broken: return AssetStore::Find(path);
    case Head::Ok: break;
  }
  if (!CanAnswer(*type, want)) return nullptr;
  LoadBody(path, j, *type);
  return AssetStore::Find(path);
}
}  // namespace

bool Resources::NormalisePath(const std::string& path, std::string& out) {
  std::string p = path;
  if (p.size() > 5 && p.compare(p.size() - 5, 5, ".json") == 0) p.resize(p.size() - 5);
  if (!ValidSegments(p)) return false;
  out = p;
  return true;
}

std::string Resources::FileOf(const std::string& path) {
  std::string p;
  if (!NormalisePath(path, p)) return {};
  return Root() + "/" + p + ".json";
}

Object* Resources::Load(const std::string& path, const TypeInfo& type) {
  std::string p;
  if (!NormalisePath(path, p)) return nullptr;
  if (const Provider* provider = ProviderFor(type)) {
    std::string ignored;
    Object* o = provider->load(p, ignored);
    return o && o->GetType().IsAssignableTo(type) ? o : nullptr;
  }
  bool missing;
  const AssetStore::Entry* e = Ensure(p, type, missing);
  return e ? PickEntry(*e, type) : nullptr;
}

Object* Resources::LoadReferenced(const std::string& path, const TypeInfo& type, std::string& error) {
  std::string p;
  if (!NormalisePath(path, p)) {
    error = "bad asset path '" + path + "'";
    return nullptr;
  }
  if (const Provider* provider = ProviderFor(type)) {
    Object* o = provider->load(p, error);
    if (o && !o->GetType().IsAssignableTo(type)) {
      error = "'" + p + "' is not a " + type.Name();
      return nullptr;
    }
    return o;
  }
  if (ObjectTreeReader::IsBuilding(p) && !AssetStore::Find(p)) {
    error = "'" + p + "' refers back to a template that is still being built";
    return nullptr;
  }
  bool missing;
  const AssetStore::Entry* e = Ensure(p, type, missing);
  if (!e) {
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

std::vector<Object*> Resources::LoadAll(const std::string& folder, const TypeInfo& type) {
  std::vector<Object*> out;
  std::string f = folder;
  while (!f.empty() && f.back() == '/') f.pop_back();
  if (!f.empty() && !ValidSegments(f)) return out;
  fs::path dir = fs::path(Root()) / f;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<std::string> paths;
  for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    std::string rel = fs::relative(it->path(), Root(), ec).generic_string();
    if (ec) continue;
    std::string p;
    if (NormalisePath(rel, p)) paths.push_back(p);
  }
  std::sort(paths.begin(), paths.end());
  for (auto& p : paths) {
    bool missing;
    if (const AssetStore::Entry* e = Ensure(p, type, missing))
      if (Object* o = PickEntry(*e, type)) out.push_back(o);
  }
  return out;
}

std::string Resources::GetPath(const Object* obj) {
  if (!obj) return {};
  std::string p = AssetStore::PathOf(obj);
  if (!p.empty()) return p;
  if (const Provider* provider = ProviderFor(obj->GetType())) return provider->pathOf(*obj);
  if (auto* c = dynamic_cast<const Component*>(obj)) {
    if (c->gameObject() && c->gameObject()->transform()->parent() == nullptr) return AssetStore::PathOf(c->gameObject());
  }
  return {};
}

void Resources::UnloadAll() {
  AssetStore::Clear();
  for (auto& p : Providers())
    if (p.provider.unload) p.provider.unload();
}

void Resources::AddProvider(const TypeInfo& type, Provider provider) {
  Providers().push_back({&type, std::move(provider)});
}

bool Resources::SetRoot(const std::string& dir, std::string& error) {
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) {
    error = "asset folder not found: " + dir;
    return false;
  }
  std::string abs = fs::absolute(dir, ec).lexically_normal().generic_string();
  while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
  if (abs != RootVar()) {
    UnloadAll();
    RootVar() = abs;
  }
  return true;
}

const std::string& Resources::Root() {
  if (RootVar().empty()) RootVar() = DefaultRoot();
  return RootVar();
}

std::string Resources::DefaultRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      fs::path candidate = dir / "assets";
      if (fs::is_regular_file(candidate / "Scenes" / "BuildList.json", ec)) return candidate.generic_string();
      if (dir == dir.parent_path()) break;
    }
  }
  return CO_ASSET_ROOT;
}
