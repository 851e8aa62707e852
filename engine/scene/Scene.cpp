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
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (auto& r : _roots)
    if (r->IsAlive()) out.push_back(r.get());
  return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  raw->_rootScene = this;
  _roots.push_back(std::move(go));
  raw->UpdateActiveInHierarchy(true);
  SceneRuntime::Refresh(raw);
}

void Scene::DestroyAllObjects() {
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
