/*
 * Makes a copy of a live object and returns the counterpart of exactly what was passed in. Data
 * assets branch off early; otherwise the whole GameObject tree is copied, renamed, posed and only
 * then handed to a parent or the active scene. The map filled during the copy leads from each
 * original to its counterpart.
 */
#include "engine/assets/Instantiate.h"

#include <map>

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/detail/ObjectCopier.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace instantiate_detail {
Object* Copy(Object* original, Transform* parent, bool worldSpace, const Vector3* position,
             const Quaternion* rotation) {
  if (!original || !original->IsAlive()) {
    Debug::LogError("assets: the object to instantiate is null");
    return nullptr;
  }
  // The parent and pose arguments have no effect on a data asset.
  if (auto* asset = dynamic_cast<ScriptableObject*>(original)) return ObjectCopier::CopyAsset(asset);

  GameObject* go = dynamic_cast<GameObject*>(original);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(original)) go = c->gameObject();
  if (!go) {
    Debug::LogError("assets: can't instantiate a " + original->GetType().Name());
    return nullptr;
  }
  if (parent && !parent->IsAlive()) parent = nullptr;

  std::map<Object*, Object*> map;
  std::unique_ptr<GameObject> copy = ObjectCopier::CopyTree(go, map);
  copy->SetName(go->name() + "(Clone)");

  // The final pose is set before the copy joins a scene, so its creation hooks see it.
  Transform* t = copy->transform();
  Vector3 pos = position ? *position : t->localPosition();
  Quaternion rot = rotation ? *rotation : t->localRotation();
  // Converts the wanted world pose to the parent's space. If the parent and the wanted rotation
  // are the same, the local rotation comes out as identity.
  if (parent && worldSpace) {
    t->SetLocalPosition(parent->InverseTransformPoint(pos));
    t->SetLocalRotation(Quaternion::Inverse(parent->rotation()) * rot);
  } else {
    t->SetLocalPosition(pos);
    t->SetLocalRotation(rot);
  }
  if (parent) ObjectTreeReader::Adopt(std::move(copy), parent);
  else SceneManager::GetActiveScene()->AddRoot(std::move(copy));
  // Passing a component yields the matching component of the copy, not its GameObject.
  auto it = map.find(original);
  return it == map.end() ? nullptr : it->second;
}
}  // namespace instantiate_detail
