/*
 * Duplicates object trees and data assets in memory. CopyTree first builds every live GameObject
 * and component, noting each original with its copy in the caller's map, and then copies fields,
 * so references inside the tree can be redirected to the copies. CopyAsset copies one asset
 * without redirecting. Both use CopyFields, which falls back to a JSON form when the direct copy
 * isn't possible.
 */
#include "engine/assets/detail/ObjectCopier.h"

#include <vector>

#include "engine/assets/FieldCopy.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFieldWriter.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/detail/AssetStore.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/assets/detail/RefCodec.h"
#include "engine/base/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRuntime.h"

using json = nlohmann::ordered_json;

namespace {
// References by position in a table that lives for one copy.
class TableCodec : public RefCodec {
 public:
  // The map is not owned and may be null, which leaves references as they are.
  explicit TableCodec(const std::map<Object*, Object*>* remap) : _remap(remap) {}
  json Encode(Object* obj) override {
    _table.push_back(obj);
    // The third object written gets index 2, and Decode reads it back from _table[2], so one codec
    // must serve both the writing and the reading.
    return static_cast<int64_t>(_table.size() - 1);
  }
  bool Decode(const json& value, const TypeInfo&, Object*& out, std::string& error) override {
    size_t i = value.get<size_t>();
    out = _table[i];
    if (_remap) {
      auto it = _remap->find(out);
      // Objects the map doesn't list lie outside the copied tree, so the copy shares them with the
      // source.
      if (it != _remap->end()) out = it->second;
    }
    if (!out) error = "reference lost in copy";
    return out != nullptr;
  }

 private:
  const std::map<Object*, Object*>* _remap;
  std::vector<Object*> _table;
};

std::unique_ptr<GameObject> CopyStructure(GameObject* src, std::map<Object*, Object*>& map,
                                          std::vector<std::pair<Component*, Component*>>& pairs) {
  auto dst = std::make_unique<GameObject>();
  dst->SetName(src->name());
  dst->SetTag(src->tag());
  dst->SetLayer(src->layer());
  dst->SetHideFlags(src->hideFlags());
  dst->SetActive(src->activeSelf());
  Transform* st = src->transform();
  Transform* dt = dst->transform();
  dt->SetLocalPosition(st->localPosition());
  dt->SetLocalRotation(st->localRotation());
  dt->SetLocalScale(st->localScale());
  map[src] = dst.get();
  map[st] = dt;
  for (auto& c : src->Components()) {
    // The new GameObject already has a Transform, filled in above, so only the other live
    // components are added.
    if (c.get() == st || !c->IsAlive()) continue;
    Component* copy = dst->AddComponent(c->GetType());
    if (!copy) continue;
    // The cast holds because the copy was created with the same type as the original.
    if (Behaviour* sb = SceneRuntime::AsBehaviour(c.get())) static_cast<Behaviour*>(copy)->SetEnabled(sb->enabled());
    map[c.get()] = copy;
    pairs.push_back({c.get(), copy});
  }
  for (auto& child : st->Children()) {
    if (!child->IsAlive()) continue;
    ObjectTreeReader::Adopt(CopyStructure(child.get(), map, pairs), dt);
  }
  return dst;
}
}  // namespace

void ObjectCopier::CopyFields(Object& from, Object& to, const std::map<Object*, Object*>* remap) {
  // Value by value, with no text in between: a fighter's copy used to spend most of its time
  // printing and parsing its numbers.
  if (FieldCopy::CopyRemapped(from, to, remap)) return;
  // Lists that visit differently in reading and writing: matched by name through a file's form.
  TableCodec codec(remap);
  json j = json::object();
  JsonFieldWriter writer(j, &codec);
  from.Fields(writer);
  JsonFieldReader reader(j, &codec, "copy of " + from.name());
  reader.KeepNonFinite(true);
  reader.Read(to);
}

// Entries already in `map` are kept and also redirect references. Afterwards it lists the copied
// GameObjects, Transforms and components as well.
std::unique_ptr<GameObject> ObjectCopier::CopyTree(GameObject* source, std::map<Object*, Object*>& map) {
  std::vector<std::pair<Component*, Component*>> pairs;
  auto root = CopyStructure(source, map, pairs);
  // Fields after the whole tree exists, so references inside it find their copies.
  for (auto& [from, to] : pairs) CopyFields(*from, *to, &map);
  return root;
}

ScriptableObject* ObjectCopier::CopyAsset(ScriptableObject* source) {
  Object* obj = source->GetType().Create();
  if (!obj) return nullptr;
  auto* copy = static_cast<ScriptableObject*>(obj);
  // Adopted without a path, so the copy has an owner but Load can't find it and it has no asset
  // path of its own.
  AssetStore::Adopt(copy);
  copy->SetName(source->name() + "(Clone)");
  CopyFields(*source, *copy, nullptr);
  // Comes after the fields are copied, so OnEnable sees the source's values and not the defaults.
  AssetStore::Enable(copy);
  return copy;
}
