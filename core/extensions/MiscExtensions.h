#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

class Transform;

// Small operations on engine objects that fit no narrower class. The timed calls are in
// MiscExtensionsInvoke.h.
namespace MiscExtensions {
// The object's run-time type is T, derives from it or implements it.
template <class T>
bool IsTypeOf(const Object* obj) {
  return dynamic_cast<const T*>(obj) != nullptr;
}
template <class T>
bool IsTypeOf(const TypeInfo& type) {
  return type.IsAssignableTo(T::StaticType());
}
inline bool IsTypeOf(const TypeInfo& childType, const TypeInfo& parentType) { return childType.IsAssignableTo(parentType); }

// The direct children in order, as a new array.
std::vector<Transform*> GetChildren(const Transform* transform);
// Deferred destruction (at the end of the frame).
void SmartDestroy(Object* obj);
}  // namespace MiscExtensions
