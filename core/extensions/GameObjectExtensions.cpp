/*
 * Stateless helpers for scene objects: combined bounds, scene checks, changes to children, layer
 * tests and an ordering for components. The work on object trees goes through the transform's
 * children or GetComponentsInChildren, while the ordering functions look only at component types.
 */
#include "core/extensions/GameObjectExtensions.h"

#include <cctype>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace GameObjectExtensions {
namespace {
// Adds to the caller's box, which lets GetBounds run it for renderers and then colliders over one
// total.
template <class T>
void Accumulate(const GameObject* go, Bounds& total) {
  for (T* part : go->GetComponentsInChildren<T>(false)) {
    if (!part->enabled() || !part->gameObject()->activeInHierarchy()) continue;
    // A zero-size start is replaced, not enclosed.
    if (total.extents == Vector3::zero) total = part->bounds();
    else total.Encapsulate(part->bounds());
  }
}
}  // namespace

// With nothing enabled and active to measure, the result is a zero-size box at the origin.
Bounds GetBounds(const GameObject* go, bool includeColliders) {
  Bounds total(Vector3::zero, Vector3::zero);
  Accumulate<Renderer>(go, total);
  if (includeColliders) Accumulate<Collider>(go, total);
  return total;
}

bool SceneExists(const GameObject* go) {
  Scene* s = go->scene();
  return s && s->IsValid() && s->isLoaded();
}

bool IsPrefabAsset(const GameObject* go) {
  Scene* s = go->scene();
  return !s || !s->IsValid() || !s->RunsHooks();
}

void SetChildrenActive(GameObject* go, bool active) {
  // Works from a copy, so the loop does not depend on the child list staying unchanged while
  // SetActive runs.
  std::vector<GameObject*> children;
  for (auto& c : go->transform()->Children()) children.push_back(c.get());
  for (GameObject* c : children) c->SetActive(active);
}

void SetLayerRecursively(GameObject* go, int layer) {
  go->SetLayer(layer);
  for (auto& c : go->transform()->Children()) SetLayerRecursively(c.get(), layer);
}

bool IsInLayerMask(const GameObject* go, int layerMask) {
  const int layer = go->layer();
  // Shifting a 32-bit value by a negative amount or by more than 31 is undefined, so such layers
  // are rejected first. Layer 3 tests bit value 8.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// An exact match anywhere beats a base class listed earlier: for a Renderer, the list {Component,
// Renderer} gives 1, not 0. -1 means that nothing matched.
int GetComponentOrderIndex(const Component* component, const std::vector<const TypeInfo*>& types) {
  const TypeInfo& type = component->GetType();
  for (size_t i = 0; i < types.size(); i++)
    if (types[i] == &type) return static_cast<int>(i);
  for (size_t i = 0; i < types.size(); i++)
    if (types[i] && type.IsAssignableTo(*types[i])) return static_cast<int>(i);
  return -1;
}

namespace {
// Name order of the usual culture: letters compared without case first, lower case first on a tie.
int CultureCompare(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; i++) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // A name that is a prefix of the other comes first, whatever its case: "ab" before "Abc".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Only names differing in case get here, so the first differing letter decides: "apple" before
  // "Apple".
  for (size_t i = 0; i < n; i++)
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
  return 0;
}
}  // namespace

// A negative result puts x first. Components that are not Behaviours lead, Behaviours follow,
// names decide within each group, and a Transform goes behind both.
int DefaultComponentComparison(const Component* x, const Component* y) {
  if (dynamic_cast<const Transform*>(x)) return 1;
  if (dynamic_cast<const Transform*>(y)) return -1;
  const bool xs = dynamic_cast<const Behaviour*>(x) != nullptr, ys = dynamic_cast<const Behaviour*>(y) != nullptr;
  if (!xs && ys) return -1;
  if (xs && !ys) return 1;
  return CultureCompare(x->GetType().Name(), y->GetType().Name());
}
}  // namespace GameObjectExtensions
