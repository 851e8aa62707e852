/*
 * Turns JSON nodes into detached GameObject trees, then fills in component fields in a second
 * pass. Build goes through BuildAt, which creates an object or copies a template, and Apply, which
 * handles the node's members and recurses into its children. Both passes share _pending, a queue
 * of components with pointers into the JSON, so the document and the built objects must stay alive
 * until ReadFields has drained it. LoadTemplate runs both passes for a template and registers the
 * root in between. Most problems are logged and counted, and cost just the member, entry or object
 * they concern.
 */
#include "engine/assets/detail/ObjectTreeReader.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/detail/AssetLoader.h"
#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/assets/detail/AssetStore.h"
#include "engine/assets/detail/ObjectCopier.h"
#include "engine/base/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRuntime.h"

using json = nlohmann::ordered_json;

namespace {
// Deeper trees than this are refused rather than risk the stack.
constexpr int kMaxDepth = 128;

// Templates whose objects are being built now, outermost first. Static rather than a member
// because LoadTemplate makes a new reader for each template, and cycles run across readers.
std::vector<std::string>& Building() {
  static std::vector<std::string> stack;
  return stack;
}

Scene& Holding() {
  // Only passed through while a tree is put together; kept for the whole run.
  static Scene* scene = Scene::CreateDetached("templates").release();
  return *scene;
}

// Reads exactly `n` numbers, at most 4 because of `tmp`. `out` is written after every element has
// passed, so a caller can try another length after a failure, as rotation does with 3 and then 4.
bool ReadVector(const json& j, int n, float* out) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) return false;
  float tmp[4];
  for (int i = 0; i < n; i++) {
    double d;
    // A finite double above the largest float is refused before the cast, which would be undefined
    // for it: 1e39 fails, 1e38 passes.
    if (!JsonFieldReader::ToFloat(j[i], d) || (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38)) return false;
    tmp[i] = static_cast<float>(d);
  }
  std::copy(tmp, tmp + n, out);
  return true;
}

// Child("", "Hand") gives "Hand" and Child("Hand", "Finger") gives "Hand/Finger", so roots carry
// no leading slash.
std::string Child(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }
}  // namespace

ObjectTreeReader::ObjectTreeReader(std::string source) : _source(std::move(source)) {}

// Counts as well as logs; ReadFields adds the field errors to the same counter, so Errors() covers
// both passes.
void ObjectTreeReader::Fail(const std::string& where, const std::string& problem) {
  _errors++;
  Debug::LogError("assets: " + _source + ": " + (where.empty() ? "" : where + ": ") + problem);
}

// An exact text comparison, which is why BuildAt normalises the path before asking.
bool ObjectTreeReader::IsBuilding(const std::string& path) {
  auto& b = Building();
  return std::find(b.begin(), b.end(), path) != b.end();
}

void ObjectTreeReader::Adopt(std::unique_ptr<GameObject> child, Transform* parent) {
  GameObject* raw = child.get();
  // The holding scene takes ownership first, which keeps `raw` alive once the unique_ptr is given
  // away; SetParent then moves the object on to its real parent.
  Holding().AddRoot(std::move(child));
  raw->transform()->SetParent(parent, false);
}

std::unique_ptr<GameObject> ObjectTreeReader::Build(const json& node) { return BuildAt(node, "", 0); }

std::unique_ptr<GameObject> ObjectTreeReader::BuildAt(const json& node, const std::string& parentPath, int depth) {
  if (!node.is_object()) {
    Fail(parentPath, "expected an object");
    return nullptr;
  }
  // The root has depth 0, so an object at depth 128 is still built and one at 129 is refused,
  // before anything is created for it.
  if (depth > kMaxDepth) {
    Fail(parentPath, "objects nested too deeply");
    return nullptr;
  }
  // The name is settled before the object exists because error paths need it. An explicit "name"
  // wins over the last part of the template path. For a template copy it serves those paths alone;
  // the object is renamed in Apply, and just when the node has a "name".
  std::string name = "New Game Object";
  if (auto it = node.find("template"); it != node.end() && it->is_string()) {
    name = it->get<std::string>();
    // "Templates/Hand" gives "Hand". Without a slash rfind returns npos, and npos + 1 wraps to 0,
    // which keeps the whole text.
    name = name.substr(name.rfind('/') + 1);
  }
  if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
  const std::string path = Child(parentPath, name);

  std::unique_ptr<GameObject> go;
  bool nested = false;
  if (auto it = node.find("template"); it != node.end()) {
    if (!it->is_string()) {
      Fail(path, "template: expected an asset path");
      return nullptr;
    }
    std::string tpath;
    if (!AssetPaths::Normalise(it->get<std::string>(), tpath)) {
      Fail(path, "template: bad asset path '" + it->get<std::string>() + "'");
      return nullptr;
    }
    // Must come before Load, since a template that contains itself would otherwise be built
    // without end.
    if (IsBuilding(tpath)) {
      std::string ring;
      auto& b = Building();
      // Starts at the repeated path, so outer templates that are not part of the ring stay out of
      // the message: with X, A, B on the stack and A asked for again, it reads "A -> B -> A".
      for (auto at = std::find(b.begin(), b.end(), tpath); at != b.end(); ++at) ring += *at + " -> ";
      Fail(path, "nested template cycle: " + ring + tpath);
      return nullptr;
    }
    // The cast gives null for a failed load and for an asset of another kind, so both are reported
    // as missing.
    GameObject* original = dynamic_cast<GameObject*>(AssetLoader::Get().Load(tpath, GameObject::StaticType()));
    if (!original) {
      Fail(path, "template: missing template '" + tpath + "'");
      return nullptr;
    }
    std::map<Object*, Object*> map;
    // Apply then changes this copy and leaves the registered template, which other nodes may use,
    // as it was.
    go = ObjectCopier::CopyTree(original, map);
    nested = true;
  } else {
    go = std::make_unique<GameObject>();
    go->SetName(name);
  }
  Apply(*go, node, path, depth, nested);
  return go;
}

// Takes members in file order. A bad value is reported and leaves what the object already had, be
// it a default or the template's value. Order matters for "overrides": it finds just those
// children and components that the template brought or that earlier members added.
void ObjectTreeReader::Apply(GameObject& go, const json& node, const std::string& path, int depth, bool nested) {
  for (auto& [key, value] : node.items()) {
    // Keys starting with '$' pass without a report, such as a "$type" at the top of a template
    // file.
    if (!key.empty() && key[0] == '$') continue;
    if (key == "name") {
      if (value.is_string()) go.SetName(value.get<std::string>());
      else Fail(path, "name: expected text");
    } else if (key == "tag") {
      if (value.is_string()) go.SetTag(value.get<std::string>());
      else Fail(path, "tag: expected text");
    } else if (key == "layer") {
      // Compared as 64 bits before the cast, so 4294967296 is refused instead of being cut down to
      // layer 0.
      if (value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() <= 31)
        go.SetLayer(static_cast<int>(value.get<int64_t>()));
      else Fail(path, "layer: expected a whole number in 0..31");
    } else if (key == "active") {
      if (value.is_boolean()) go.SetActive(value.get<bool>());
      else Fail(path, "active: expected true or false");
    } else if (key == "transform") {
      if (!value.is_object()) {
        Fail(path, "transform: expected an object");
        continue;
      }
      Transform* t = go.transform();
      for (auto& [tk, tv] : value.items()) {
        float v[4];
        if (tk == "position") {
          if (ReadVector(tv, 3, v)) t->SetLocalPosition({v[0], v[1], v[2]});
          else Fail(path, "transform.position: expected a list of 3 numbers");
        } else if (tk == "rotation") {
          // Euler angles in degrees, or a quaternion (x, y, z, w).
          if (ReadVector(tv, 3, v)) t->SetLocalRotation(Quaternion::Euler(v[0], v[1], v[2]));
          else if (ReadVector(tv, 4, v)) t->SetLocalRotation(Quaternion(v[0], v[1], v[2], v[3]));
          else Fail(path, "transform.rotation: expected 3 angles or a quaternion of 4 numbers");
        } else if (tk == "scale") {
          if (ReadVector(tv, 3, v)) t->SetLocalScale({v[0], v[1], v[2]});
          else Fail(path, "transform.scale: expected a list of 3 numbers");
        } else {
          Fail(path, "transform." + tk + ": unknown member");
        }
      }
    } else if (key == "components") {
      if (!value.is_array()) {
        Fail(path, "components: expected a list");
        continue;
      }
      for (size_t i = 0; i < value.size(); i++) {
        const json& c = value[i];
        std::string where = path + ".components[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("$type") || !c["$type"].is_string()) {
          Fail(where, "expected an object with a $type");
          continue;
        }
        const std::string typeName = c["$type"].get<std::string>();
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type) {
          Fail(where, "unknown type '" + typeName + "'");
          continue;
        }
        // A Transform is refused because the object already comes with its own, reached through
        // go.transform(); abstract types can't be instantiated.
        if (!type->IsAssignableTo(Component::StaticType()) || type->IsAssignableTo(Transform::StaticType()) ||
            type->IsAbstract()) {
          Fail(where, "'" + typeName + "' is not a component type");
          continue;
        }
        Component* comp = go.AddComponent(*type);
        if (!comp) continue;
        // Applied at once rather than in pass two, and reported for components that are not
        // behaviours, which have no such switch.
        if (auto e = c.find("$enabled"); e != c.end()) {
          Behaviour* b = SceneRuntime::AsBehaviour(comp);
          if (!e->is_boolean() || !b) Fail(where, "$enabled: expected true or false on a behaviour");
          else b->SetEnabled(e->get<bool>());
        }
        // Queues a pointer to the whole entry, not a copy. Its fields wait because a reference may
        // name an object further down the file that doesn't exist yet.
        _pending.push_back({comp, &c, path + "." + typeName});
      }
    } else if (key == "children") {
      if (!value.is_array()) {
        Fail(path, "children: expected a list");
        continue;
      }
      // BuildAt returns null only before it calls Apply, so a refused child has left nothing in
      // _pending that could point to a destroyed component. Its siblings are still built.
      for (auto& child : value)
        if (auto built = BuildAt(child, path, depth + 1)) Adopt(std::move(built), go.transform());
    } else if (key == "overrides" && nested) {
      ApplyOverrides(go, value, path);
    } else if (key == "template" && nested) {
      // handled by BuildAt
    } else {
      // "overrides" on an object without a template ends up here too.
      Fail(path, "unknown member '" + key + "'");
    }
  }
}

// Changes objects inside a template copy. Each entry stands alone: a bad one is reported and the
// next is tried. "active" takes effect here, while component fields are queued for pass two.
void ObjectTreeReader::ApplyOverrides(GameObject& root, const json& list, const std::string& path) {
  if (!list.is_array()) {
    Fail(path, "overrides: expected a list");
    return;
  }
  for (size_t i = 0; i < list.size(); i++) {
    const json& o = list[i];
    std::string where = path + ".overrides[" + std::to_string(i) + "]";
    if (!o.is_object()) {
      Fail(where, "expected an object");
      continue;
    }
    std::string target;
    if (auto t = o.find("target"); t != o.end()) {
      if (!t->is_string()) {
        Fail(where, "target: expected an object path");
        continue;
      }
      target = t->get<std::string>();
    }
    // A missing or empty target means the root of the copy; other targets are looked up from that
    // root.
    GameObject* go = &root;
    if (!target.empty()) {
      Transform* t = root.transform()->Find(target);
      if (!t) {
        Fail(where, "no object '" + target + "' in the template");
        continue;
      }
      go = t->gameObject();
    }
    const std::string targetPath = Child(path, target);
    for (auto& [key, value] : o.items()) {
      if (key == "target" || key == "component" || key == "fields") continue;
      if (key == "active" && value.is_boolean()) {
        go->SetActive(value.get<bool>());
      } else {
        Fail(where, "unknown member '" + key + "'");
      }
    }
    auto c = o.find("component");
    auto f = o.find("fields");
    // An entry that just sets "active" is complete here. Beyond that, "component" and "fields"
    // must come together.
    if (c == o.end() && f == o.end()) continue;
    if (c == o.end() || !c->is_string() || f == o.end() || !f->is_object()) {
      Fail(where, "expected a component type name and its fields");
      continue;
    }
    const TypeInfo* type = TypeInfo::Find(c->get<std::string>());
    // Said as for a component list, so a binary without the game's types can tell the two apart.
    if (!type) {
      Fail(where, "unknown type '" + c->get<std::string>() + "'");
      continue;
    }
    // Overrides reach components that the object already has; unlike a component list they never
    // add one.
    Component* comp = go->GetComponent(*type);
    if (!comp) {
      Fail(where, "no component '" + c->get<std::string>() + "' on '" + target + "'");
      continue;
    }
    // ReadFields keeps the queue's order, so of two entries for the same component the later one
    // is read last.
    _pending.push_back({comp, &*f, targetPath + "." + c->get<std::string>()});
  }
}

// Call it once every tree of the file is built, so references can resolve. Emptying the queue
// drops the pointers into the JSON and makes a second call do nothing.
void ObjectTreeReader::ReadFields(AssetRefCodec& refs) {
  for (auto& p : _pending) {
    JsonFieldReader reader(*p.fields, &refs, _source, p.where);
    reader.Read(*p.component);
    _errors += reader.Errors();
  }
  _pending.clear();
}

GameObject* ObjectTreeReader::LoadTemplate(const std::string& path, const json& file) {
  Building().push_back(path);
  ObjectTreeReader reader(path + ".json");
  std::unique_ptr<GameObject> root = reader.Build(file);
  // Leaves the stack before pass two, so IsBuilding covers nesting alone and not references found
  // in fields.
  Building().pop_back();
  if (!root) {
    AssetStore::SetFailed(path);
    return nullptr;
  }
  // Registered before its fields are read, so a template may refer to itself.
  GameObject* raw = AssetStore::SetTemplate(path, std::move(root));
  AssetRefCodec refs(path + ".json");
  // Has to be set before the fields are read, as references within the file are resolved against
  // this root.
  refs.SetTemplateRoot(raw);
  reader.ReadFields(refs);
  return raw;
}
