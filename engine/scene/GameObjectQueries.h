/*
 * Walks the transform hierarchy to collect or find components by type. Downward searches go
 * through VisitDepthFirst, which handles inactive objects and lets a visitor prune; upward
 * searches follow parent() from the object's own transform. The Component versions forward to the
 * owning object, so both give the same results. They dereference _gameObject without a check, so
 * the component must already have an owner.
 */
#pragma once
// Template bodies of the component queries; included at the end of GameObject.h.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// A visitor returning false only skips the children of the object it was given; siblings further
// up the recursion are still visited.
template <class T, class F>
void GameObject::VisitDepthFirst(bool includeInactive, F&& f) const {
  // One inactive object ends the walk for its whole subtree.
  if (!includeInactive && !_activeInHierarchy) return;
  if (!f(this)) return;
  for (auto& child : _transform->Children()) {
    child->VisitDepthFirst<T>(includeInactive, f);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDepthFirst<T>(includeInactive, [&](const GameObject* go) {
    // Siblings are still visited after a match, so this guard keeps a later one from overwriting
    // the first result.
    if (found) return false;
    found = go->GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitDepthFirst<T>(includeInactive, [&](const GameObject* go) {
    go->GetComponents(out);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = _transform; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    // Skips this object but keeps climbing, since an ancestor may still be active.
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = _transform; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    go->GetComponents(out);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return _gameObject->GetComponentsInParent<T>(includeInactive);
}
