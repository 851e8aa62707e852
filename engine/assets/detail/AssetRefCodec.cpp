/*
 * Writes object references as strings and finds the objects again. A string starting with "#" is
 * looked up below the roots set on the codec; other strings go to AssetLoader. Encode tries the
 * "#" form first, so an object under one of those roots is not written as an asset path.
 */
#include "engine/assets/detail/AssetRefCodec.h"

#include <algorithm>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/detail/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using json = nlohmann::ordered_json;

namespace {
GameObject* OwnerOf(Object* obj) {
  if (auto* go = dynamic_cast<GameObject*>(obj)) return go;
  if (auto* c = dynamic_cast<Component*>(obj)) return c->gameObject();
  return nullptr;
}
}  // namespace

Object* AssetRefCodec::Pick(GameObject* go, const TypeInfo& type, const std::string& what, std::string& error) {
  // Asks whether a GameObject fits the wanted type, so a request for a base such as Object also
  // gets the GameObject.
  if (GameObject::StaticType().IsAssignableTo(type)) return go;
  if (type.IsAssignableTo(Component::StaticType())) {
    if (Component* c = go->GetComponent(type)) return c;
    error = what + " has no " + type.Name();
    return nullptr;
  }
  error = what + " is not a " + type.Name();
  return nullptr;
}

GameObject* AssetRefCodec::Resolve(const std::string& path) const {
  if (_roots.empty()) return nullptr;
  if (!_scene) {
    GameObject* root = _roots.front();
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // "Player/Torso" splits into the root name "Player" and "Torso", which is searched below it.
  // Without a slash the root itself is meant.
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (GameObject* r : _roots) {
    if (r->name() != first) continue;
    if (slash == std::string::npos) return r;
    Transform* t = r->transform()->Find(path.substr(slash + 1));
    // Roots may share a name, so when the rest isn't found under this one the loop goes on to the
    // next.
    if (t) return t->gameObject();
  }
  return nullptr;
}

bool AssetRefCodec::PathInContext(GameObject* go, std::string& path) const {
  std::vector<std::string> names;
  Transform* t = go->transform();
  while (t->parent()) {
    names.push_back(t->gameObject()->name());
    t = t->parent();
  }
  GameObject* top = t->gameObject();
  if (std::find(_roots.begin(), _roots.end(), top) == _roots.end()) return false;
  // A template path leaves the root's name out, a scene path needs it: Spine1 under Torso under
  // Player gives "Torso/Spine1" or "Player/Torso/Spine1".
  if (_scene) names.push_back(top->name());
  path.clear();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += "/";
    path += *it;
  }
  return true;
}

json AssetRefCodec::Encode(Object* obj) {
  // A component is written as its GameObject's path alone; Decode picks the component again by the
  // field's type.
  if (GameObject* go = OwnerOf(obj)) {
    std::string path;
    if (PathInContext(go, path)) return "#" + path;
    std::string asset = AssetLoader::Get().PathOf(go);
    return asset.empty() ? json(nullptr) : json(asset);
  }
  // A null object ends here as well: its path is empty, so JSON null is written.
  std::string asset = AssetLoader::Get().PathOf(obj);
  return asset.empty() ? json(nullptr) : json(asset);
}

bool AssetRefCodec::Decode(const json& value, const TypeInfo& type, Object*& out, std::string& error) {
  if (!value.is_string()) {
    error = "expected an asset path or null";
    return false;
  }
  const std::string& s = value.get_ref<const std::string&>();
  if (!s.empty() && s[0] == '#') {
    if (_roots.empty()) {
      error = "'" + s + "': object paths only work inside a template or scene";
      return false;
    }
    GameObject* go = Resolve(s.substr(1));
    if (!go) {
      error = "no object '" + s + "' in this file";
      return false;
    }
    out = Pick(go, type, "'" + s + "'", error);
    return out != nullptr;
  }
  out = AssetLoader::Get().LoadReferenced(s, type, error);
  return out != nullptr;
}
