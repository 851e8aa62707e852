#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

// Component searches over every loaded scene (the persistent one included), roots in order,
// each depth first.
namespace ObjectQueries {
template <class F>
void ForEachObject(bool includeInactive, F&& f) {
  for (Scene* s : SceneManager::LoadedScenes()) {
    for (GameObject* root : s->GetRootGameObjects()) {
      std::vector<GameObject*> stack{root};
      while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->IsAlive()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        f(go);
        auto& ch = go->transform()->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
      }
    }
  }
}
}  // namespace ObjectQueries

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  ObjectQueries::ForEachObject(includeInactive, [&](GameObject* go) { go->GetComponents(out); });
  return out;
}

// The first component of T on an active object.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ObjectQueries::ForEachObject(includeInactive, [&](GameObject* go) {
    if (!found) found = go->GetComponent<T>();
  });
  return found;
}
