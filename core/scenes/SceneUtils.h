#pragma once
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Camera;
class Transform;

// Scene-wide queries: the cached main camera, components and objects of a type over the loaded
// scenes (in the scene manager's order, roots in order, each depth first), ancestor tests.
struct SceneUtils {
  // The cache is refreshed when the camera is gone or not active and enabled.
  static Camera* MainCamera();

  static std::vector<Component*> FindObjectsOfType(const TypeInfo& type, bool includeInactive = false);
  static Component* FindObjectOfType(const TypeInfo& type, bool includeInactive = false);
  static std::vector<GameObject*> FindGameObjectsWithType(const TypeInfo& type, bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Visit(includeInactive, Matches<T>, [&](Component* c) { out.push_back(dynamic_cast<T*>(c)); });
    return out;
  }
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    return dynamic_cast<T*>(First(includeInactive, Matches<T>));
  }
  template <class T>
  static std::vector<GameObject*> FindGameObjectsWithType(bool includeInactive = false) {
    return ObjectsOf(includeInactive, Matches<T>);
  }

  // None for an empty array; the first transform itself is never the answer.
  static Transform* GetCommonAncestor(const std::vector<Transform*>& transforms);
  static bool IsCommonAncestor(const Transform* parent, const std::vector<Transform*>& transforms);
  // A transform is not its own ancestor.
  static bool IsAncestor(const Transform* parent, const Transform* child);

 private:
  using Match = std::function<bool(Component*)>;
  template <class T>
  static bool Matches(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
  }
  static void Visit(bool includeInactive, const Match& match, const std::function<void(Component*)>& found);
  static Component* First(bool includeInactive, const Match& match);
  static std::vector<GameObject*> ObjectsOf(bool includeInactive, const Match& match);
  static Ref<Camera> _mainCamera;
};
