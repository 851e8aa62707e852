#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"

class GameObject;
class Transform;

// Something attached to a scene object. Owned by its object; others hold Ref<T>.
class Component : public Object {
  CO_OBJECT(Component, Object)
 public:
  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // Hook state, for the scene layer.
  bool IsAwake() const { return _awake; }

 protected:
  // Creation hook: runs inside AddComponent (or at the first activation of an inactive object).
  virtual void Awake() {}
  // Runs when the component is destroyed, if it was awake.
  virtual void OnDestroy() {}
  // Called when its object becomes active and this component is enabled (Behaviour refines it).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual bool IsEnabledFlag() const { return true; }

  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class SceneRuntime;
  GameObject* _gameObject = nullptr;
  bool _awake = false;
  bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
};
