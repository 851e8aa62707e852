#pragma once
#include "engine/base/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Transform;

// Copies of objects, templates and data assets.
//  - A scene object or template (or one of its components): the whole tree is deep-copied, its
//    references to objects inside the tree point into the copy, all others are kept; the copy is
//    named "<name>(Clone)" and its creation hooks run before Instantiate returns. Without a
//    parent it goes to the active scene.
//  - A data asset: an independent copy owned by the asset system, with its enable hook run.
// Returns nullptr (logged) for an absent original.
namespace instantiate_detail {
Object* Copy(Object* original, Transform* parent, bool worldSpace, const Vector3* position, const Quaternion* rotation);
}

template <class T>
T* Instantiate(T* original) {
  return dynamic_cast<T*>(instantiate_detail::Copy(original, nullptr, false, nullptr, nullptr));
}
// Under `parent`: keeps the original's local pose, or its pose as a world pose when `instantiateInWorldSpace`.
template <class T>
T* Instantiate(T* original, Transform* parent, bool instantiateInWorldSpace = false) {
  return dynamic_cast<T*>(instantiate_detail::Copy(original, parent, instantiateInWorldSpace, nullptr, nullptr));
}
// At a world position and rotation, under `parent` when given.
template <class T>
T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
  return dynamic_cast<T*>(instantiate_detail::Copy(original, parent, true, &position, &rotation));
}
