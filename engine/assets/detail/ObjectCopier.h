#pragma once
#include <map>
#include <memory>

class GameObject;
class Object;
class ScriptableObject;

// Deep copies through the Fields() lists. References to objects inside the copied tree point to
// their copies; all others are kept.
class ObjectCopier {
 public:
  // A copy of `source` and its subtree that belongs to nothing and has run no hooks. `map` gets
  // every original object and component with its copy.
  static std::unique_ptr<GameObject> CopyTree(GameObject* source, std::map<Object*, Object*>& map);
  // An independent copy of a data asset, owned by the asset system, with its enable hook run.
  static ScriptableObject* CopyAsset(ScriptableObject* source);
  // Copies `from`'s fields into `to` (same type); references found in `remap` are replaced.
  static void CopyFields(Object& from, Object& to, const std::map<Object*, Object*>* remap);
};
