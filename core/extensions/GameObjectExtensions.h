#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/TypeInfo.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class Texture2D;

enum class GameObjectLabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
enum class GameObjectShapeIcon {
  CircleGray,
  CircleBlue,
  CircleTeal,
  CircleGreen,
  CircleYellow,
  CircleOrange,
  CircleRed,
  CirclePurple,
  DiamondGray,
  DiamondBlue,
  DiamondTeal,
  DiamondGreen,
  DiamondYellow,
  DiamondOrange,
  DiamondRed,
  DiamondPurple
};

// Component look-ups restricted to children or ancestors, get-or-add, scene membership, layers
// and the component ordering rule. Look-ups answer null (or an empty array) when nothing is found.
namespace GameObjectExtensions {
// The first own component of T for which the predicate holds.
template <class T>
T* GetComponent(const GameObject* go, const std::function<bool(T*)>& predicate) {
  for (T* c : go->GetComponents<T>())
    if (predicate(c)) return c;
  return nullptr;
}
// The first T of the whole hierarchy (the object included) for which the predicate holds.
template <class T>
T* GetComponentsInChildren(const GameObject* go, const std::function<bool(T*)>& predicate,
                           bool includeInactive = false) {
  for (T* c : go->GetComponentsInChildren<T>(includeInactive))
    if (predicate(c)) return c;
  return nullptr;
}
// Searches each direct child's hierarchy in child order; never the object's own components.
template <class T>
T* GetComponentInChildrenOnly(const GameObject* go, bool includeInactive = false) {
  for (auto& child : go->transform()->Children())
    if (T* c = child->GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}
template <class T>
std::vector<T*> GetComponentsInChildrenOnly(const GameObject* go, bool includeInactive = false) {
  std::vector<T*> out;
  for (auto& child : go->transform()->Children()) {
    auto part = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}
// The nearest ancestor's own T; without `includeInactive` the walk stops at an inactive ancestor.
template <class T>
T* GetComponentInParentOnly(const GameObject* go, bool includeInactive = false) {
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
    if (!includeInactive && !t->gameObject()->activeInHierarchy()) return nullptr;
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  }
  return nullptr;
}
template <class T>
std::vector<T*> GetComponentsInParentOnly(const GameObject* go, bool includeInactive = false) {
  Transform* parent = go->transform()->parent();
  if (!parent || (!includeInactive && !parent->gameObject()->activeInHierarchy())) return {};
  return parent->gameObject()->GetComponentsInParent<T>(includeInactive);
}
template <class T>
T* GetOrAddComponent(GameObject* go) {
  if (T* c = go->GetComponent<T>()) return c;
  return go->AddComponent<T>();
}

// World bounds of the enabled renderers of the active hierarchy (and its colliders when asked);
// centre and extents zero when nothing qualifies.
Bounds GetBounds(const GameObject* go, bool includeColliders);
// The object's scene is valid and loaded.
bool SceneExists(const GameObject* go);
// The object is a template (it belongs to no running scene), not an instance in a scene.
bool IsPrefabAsset(const GameObject* go);
void SetChildrenActive(GameObject* go, bool active);
// Parent before children, children in order.
void SetLayerRecursively(GameObject* go, int layer);
bool IsInLayerMask(const GameObject* go, int layerMask);
// Index of the component's exact type, else of the first type it is assignable to, else -1.
int GetComponentOrderIndex(const Component* component, const std::vector<const TypeInfo*>& types);
// Transforms after everything, built-in components before behaviours, then by type name.
int DefaultComponentComparison(const Component* x, const Component* y);

// Authoring-tool features; nothing happens at run time.
inline void ClearIcon(GameObject*) {}
// The engine's sprites are shared pictures (as SpriteRenderer holds them); a texture is the picture
// itself.
inline void SetIcon(GameObject*, Texture2D*) {}
inline void SetIcon(GameObject*, const std::shared_ptr<Texture2D>&) {}
inline void SetIcon(GameObject*, GameObjectLabelIcon) {}
inline void SetIcon(GameObject*, GameObjectShapeIcon) {}
using ComponentComparison = std::function<int(const Component*, const Component*)>;
inline void ReorderComponents(GameObject*) {}
inline void ReorderComponents(GameObject*, const ComponentComparison&) {}
inline void ReorderComponents(GameObject*, const std::vector<const TypeInfo*>&) {}
inline void ReorderComponents(GameObject*, const std::vector<const TypeInfo*>&, const ComponentComparison&) {}
}  // namespace GameObjectExtensions
