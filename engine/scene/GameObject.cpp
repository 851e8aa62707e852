/*
 * Builds, names, activates, searches and destroys scene objects, each of which owns its
 * components, its transform among them. Active state is stored per object and pushed down the
 * transform tree before SceneRuntime::Refresh is called. Ownership of whole trees moves through
 * Transform::Detach, either into the persistent scene or to be released.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_REGISTER(GameObject, Object) {}

// The transform is attached by hand because AddComponent refuses transform types; other methods
// use _transform without a null check, so it has to exist from here on.
GameObject::GameObject() {
  SetName("New Game Object");
  auto* t = new Transform();
  t->_gameObject = this;
  t->SetName(name());
  _transform = t;
  _components.emplace_back(t);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
  if (!scene) scene = SceneManager::GetActiveScene();
  auto go = std::make_unique<GameObject>();
  go->SetName(name);
  GameObject* raw = go.get();
  scene->AddRoot(std::move(go));
  return raw;
}

// Only the root's _rootScene is read, so the value held by a child has no effect.
Scene* GameObject::scene() const {
  const Transform* t = _transform;
  while (t->parent()) t = t->parent();
  return t->gameObject()->_rootScene;
}

void GameObject::SetName(std::string name) {
  Object::SetName(name);
  for (auto& c : _components) c->SetName(name);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("scene: layer must be in 0..31, got " + std::to_string(layer), this);
    return;
  }
  _layer = layer;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  Transform* parent = _transform->parent();
  // Flags for the whole subtree are settled before Refresh runs. Activating a child of an inactive
  // parent sets its own flag but leaves it inactive in the hierarchy.
  UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
  SceneRuntime::Refresh(this);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  _activeInHierarchy = parentActive && _activeSelf;
  for (auto& child : _transform->_children) child->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::AttachComponent(Component* c) {
  c->_gameObject = this;
  c->SetName(name());
  _components.emplace_back(c);
  SceneRuntime::Refresh(this);
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(_components.begin(), _components.end(), [&](auto& p) { return p.get() == c; });
  if (it != _components.end()) _components.erase(it);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  // Transforms are turned down too, since the constructor already made this object's own.
  if (!type.IsAssignableTo(Component::StaticType()) || type.IsAssignableTo(Transform::StaticType())) {
    Debug::LogError("scene: not a component type: " + type.Name(), this);
    return nullptr;
  }
  Object* obj = type.Create();
  if (!obj) {
    Debug::LogError("scene: can't create abstract type: " + type.Name(), this);
    return nullptr;
  }
  auto* c = static_cast<Component*>(obj);
  AttachComponent(c);
  return c;
}

// Matches derived types as well and returns the first in attach order, passing over components
// already marked destroyed.
Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : _components)
    if (c->IsAlive() && c->GetType().IsAssignableTo(type)) return c.get();
  return nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  // The callback returns nothing that could stop the walk, so the found test is what keeps the
  // first match.
  ObjectQueries::ForEachObject(false, [&](GameObject* go) {
    if (!found && go->name() == name) found = go;
  });
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  ObjectQueries::ForEachObject(false, [&](GameObject* go) {
    if (!found && go->CompareTag(tag)) found = go;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  ObjectQueries::ForEachObject(false, [&](GameObject* go) {
    if (go->CompareTag(tag)) out.push_back(go);
  });
  return out;
}

// Accepts an object or a component; null or anything else is ignored. The move takes the whole
// tree, so passing a grandchild carries its root and siblings along.
void GameObject::DontDestroyOnLoad(Object* obj) {
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  if (!go || !go->IsAlive()) return;
  Transform* root = go->transform()->root();
  Scene* persistent = SceneManager::PersistentScene();
  Scene* current = root->gameObject()->scene();
  if (current == persistent) return;
  if (!current || !current->RunsHooks()) {
    Debug::LogWarning("scene: only objects in a loaded scene can survive scene loads", go);
    return;
  }
  persistent->AddRoot(root->Detach());
}

void GameObject::MarkSubtreeDestroyed() {
  // No hook runs here, so the tree holds still while it is walked.
  for (auto& c : _components) c->MarkDestroyed();
  MarkDestroyed();
  for (auto& ch : _transform->_children) ch->MarkSubtreeDestroyed();
}

void GameObject::DestroyNow() {
  if (!IsAlive()) return;
  // Teardown comes first, while the objects still count as alive.
  SceneRuntime::Teardown(this);
  // Mark the whole subtree before anything is freed, so handles read absent from here on.
  MarkSubtreeDestroyed();
  // Detach hands over ownership, so the reset may free this object and no member can be used after
  // it.
  auto owned = _transform->Detach();
  owned.reset();
}
