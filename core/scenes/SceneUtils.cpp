/*
 * Searches the loaded scenes for components and objects, caches the main camera and answers
 * ancestor questions by walking parent links. The searches all rest on Collect(), which walks one
 * root and hands matches to a callback that can stop it. Visit() uses it to gather every match,
 * and First() to stop at the earliest one. The public functions differ mainly in the match test
 * and the result they build.
 */
#include "core/scenes/SceneUtils.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

Ref<Camera> SceneUtils::_mainCamera;

namespace {
// Components of one root's hierarchy in depth-first order.
void Collect(GameObject* go, bool includeInactive, const std::function<bool(Component*)>& match,
             const std::function<bool(Component*)>& found) {
  // An explicit stack in place of recursion, so a deep hierarchy does not use up the call stack.
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Skipping an object also skips everything below it, since its children are pushed only
    // further down.
    if (!g->IsAlive() || (!includeInactive && !g->activeInHierarchy())) continue;
    for (auto& c : g->Components())
      if (c->IsAlive() && match(c.get()) && !found(c.get())) return;
    auto& ch = g->transform()->Children();
    // Pushed in reverse because the stack pops the last entry first: children A, B, C are visited
    // as A with its whole subtree, then B, then C.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
  }
}

bool IsType(const TypeInfo& type, Component* c) { return c->GetType().IsAssignableTo(type); }
}  // namespace

Camera* SceneUtils::MainCamera() {
  Camera* cam = _mainCamera.get();
  // When no camera is found the cache stays empty, so the next call looks again.
  if (!cam || !cam->isActiveAndEnabled()) {
    _mainCamera = Ref<Camera>(Camera::main());
    cam = _mainCamera.get();
  }
  return cam;
}

void SceneUtils::Visit(bool includeInactive, const Match& match, const std::function<void(Component*)>& found) {
  for (int i = 0; i < SceneManager::sceneCount(); i++) {
    Scene* s = SceneManager::GetSceneAt(i);
    if (!s || !s->isLoaded()) continue;
    for (GameObject* root : s->GetRootGameObjects())
      Collect(root, includeInactive, match, [&](Component* c) {
        found(c);
        // True keeps the walk going, so every match is reported.
        return true;
      });
  }
}

Component* SceneUtils::First(bool includeInactive, const Match& match) {
  Component* hit = nullptr;
  auto stop = [&](Component* c) {
    hit = c;
    // False ends the walk of the current root only; the loops below must check hit themselves
    // before moving to the next root.
    return false;
  };
  if (!includeInactive) {
    // The engine's search: active objects of every loaded scene, the persistent one too.
    for (Scene* s : SceneManager::LoadedScenes()) {
      for (GameObject* root : s->GetRootGameObjects()) {
        Collect(root, false, match, stop);
        if (hit) return hit;
      }
    }
    return nullptr;
  }
  // Goes through the manager's indexed scenes, as Visit() does, and not through the LoadedScenes()
  // list used above.
  for (int i = 0; i < SceneManager::sceneCount(); i++) {
    Scene* s = SceneManager::GetSceneAt(i);
    if (!s || !s->isLoaded()) continue;
    for (GameObject* root : s->GetRootGameObjects()) {
      Collect(root, true, match, stop);
      if (hit) return hit;
    }
  }
  return nullptr;
}

std::vector<GameObject*> SceneUtils::ObjectsOf(bool includeInactive, const Match& match) {
  std::vector<GameObject*> out;
  Visit(includeInactive, match, [&](Component* c) {
    // An object with two matching components is listed once, at its first position. The linear
    // search makes large result sets costly.
    if (std::find(out.begin(), out.end(), c->gameObject()) == out.end()) out.push_back(c->gameObject());
  });
  return out;
}

std::vector<Component*> SceneUtils::FindObjectsOfType(const TypeInfo& type, bool includeInactive) {
  std::vector<Component*> out;
  Visit(
      includeInactive, [&](Component* c) { return IsType(type, c); }, [&](Component* c) { out.push_back(c); });
  return out;
}

Component* SceneUtils::FindObjectOfType(const TypeInfo& type, bool includeInactive) {
  return First(includeInactive, [&](Component* c) { return IsType(type, c); });
}

std::vector<GameObject*> SceneUtils::FindGameObjectsWithType(const TypeInfo& type, bool includeInactive) {
  return ObjectsOf(includeInactive, [&](Component* c) { return IsType(type, c); });
}

Transform* SceneUtils::GetCommonAncestor(const std::vector<Transform*>& transforms) {
  if (transforms.empty() || !transforms[0]) return nullptr;
  // Climbs from the first transform's parent, so the first ancestor that passes is the nearest one
  // shared by all. A null later in the list fails every candidate and gives null.
  for (Transform* a = transforms[0]->parent(); a; a = a->parent())
    if (IsCommonAncestor(a, transforms)) return a;
  return nullptr;
}

bool SceneUtils::IsCommonAncestor(const Transform* parent, const std::vector<Transform*>& transforms) {
  // A transform equal to the parent fails the test, as ancestry here is strict. An empty list
  // passes for any parent.
  for (Transform* t : transforms)
    if (t == parent || !IsAncestor(parent, t)) return false;
  return true;
}

bool SceneUtils::IsAncestor(const Transform* parent, const Transform* child) {
  if (!child) return false;
  for (const Transform* t = child->parent(); t; t = t->parent())
    if (t == parent) return true;
  return false;
}
