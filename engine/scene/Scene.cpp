/*
 * Owns a scene's root objects and destroys them with the scene. Roots that leave through TakeRoot
 * become null slots, so code here that walks _roots must allow for nulls, while ClosedRoots packs
 * the list before positions are used.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/AppLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_REGISTER(Scene, Object) {}

Scene::Scene() = default;
Scene::Scene(std::string name, int buildIndex, bool running) : _buildIndex(buildIndex), _running(running) {
  SetName(std::move(name));
}

Scene::~Scene() {
  // Objects left in a scene being freed (a detached scene, or tests) go without hooks.
  _roots.clear();
  _rootHoles = 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (auto& r : _roots)
    if (r && r->IsAlive()) out.push_back(r.get());
  return out;
}

// Searches in a ring from just after the last root taken, so roots leaving in list order are found
// on the first probe. Returns null when the object is not a root here.
std::unique_ptr<GameObject> Scene::TakeRoot(const GameObject* go) {
  const size_t n = _roots.size();
  if (_rootSearchFrom > n) _rootSearchFrom = 0;
  size_t at = n;
  for (size_t k = 0; k < n && at == n; k++) {
    const size_t i = (_rootSearchFrom + k) % n;
    if (_roots[i].get() == go) at = i;
  }
  if (at == n) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(_roots[at]);
  _rootHoles++;
  _rootSearchFrom = at + 1;
  // Packs only past 32 holes and when over half the slots are empty: 33 holes pack a list of 64,
  // but a list of 100 waits for 51.
  if (_rootHoles > 32 && _rootHoles * 2 > _roots.size()) ClosedRoots();
  return owned;
}

std::vector<std::unique_ptr<GameObject>>& Scene::ClosedRoots() {
  if (!_rootHoles) return _roots;
  size_t kept = 0, searchFrom = 0;
  for (size_t i = 0; i < _roots.size(); i++) {
    // Moves the search start to the packed position of the same root.
    if (i == _rootSearchFrom) searchFrom = kept;
    if (_roots[i]) _roots[kept++] = std::move(_roots[i]);
  }
  _rootSearchFrom = _rootSearchFrom >= _roots.size() ? kept : searchFrom;
  _roots.resize(kept);
  _rootHoles = 0;
  return _roots;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  raw->_rootScene = this;
  _roots.push_back(std::move(go));
  raw->UpdateActiveInHierarchy(true);
  SceneRuntime::Refresh(raw);
}

void Scene::DestroyAllObjects() {
  // Walks a copied list, because destroying a root can change _roots.
  for (GameObject* go : GetRootGameObjects()) {
    // Shutting down: the rest go with the scene, without their hooks.
    if (AppLifecycle::isTerminationRequested()) break;
    Object::DestroyImmediate(go);
  }
}

std::unique_ptr<Scene> Scene::CreateDetached(const std::string& name) {
  return std::make_unique<Scene>(name, -1, false);
}

void Scene::DestroyNow() {
  DestroyAllObjects();
  MarkDestroyed();
}
