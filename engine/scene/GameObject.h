#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Component.h"

class Scene;
class Transform;

enum class HideFlags : unsigned {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

// A scene object: name, tag, layer, activity, a transform and its components.
// Owned by its parent's transform or, at the root, by its scene.
class GameObject : public Object {
  CO_OBJECT(GameObject, Object)
 public:
  GameObject();
  ~GameObject() override;

  // Creates an object at the root of `scene` (the active scene when null).
  static GameObject* Create(const std::string& name = "New Game Object", Scene* scene = nullptr);

  Transform* transform() const { return _transform; }
  Scene* scene() const;

  void SetName(std::string name);
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  void SetLayer(int layer);
  HideFlags hideFlags() const { return _hideFlags; }
  void SetHideFlags(HideFlags f) { _hideFlags = f; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Components in the order they were added; the transform is first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* AddComponent() {
    auto* c = new T();
    AttachComponent(c);
    return c;
  }
  // Adds by registered type (from data files); nullptr for an abstract or non-component type.
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  // This object first, then its children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  Component* GetComponent(const TypeInfo& type) const;

  // Active objects only, over loaded scenes.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  // Marks the root of this object to survive single-mode scene loads.
  static void DontDestroyOnLoad(Object* obj);

 protected:
  void DestroyNow() override;

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneRuntime;
  friend class Component;
  void AttachComponent(Component* c);
  void RemoveComponent(Component* c);
  void MarkSubtreeDestroyed();
  // Recomputes activeInHierarchy for this subtree and runs enable/disable hooks.
  void UpdateActiveInHierarchy(bool parentActive);
  template <class T, class F>
  void VisitDepthFirst(bool includeInactive, F&& f) const;

  std::vector<std::unique_ptr<Component>> _components;
  Transform* _transform = nullptr;
  Scene* _rootScene = nullptr;  // set on roots only
  std::string _tag = "Untagged";
  int _layer = 0;
  HideFlags _hideFlags = HideFlags::None;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
};

#include "engine/scene/GameObjectQueries.h"
