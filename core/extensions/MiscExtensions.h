#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "mathlib/TemporaryRandomState.h"

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

// Small operations on engine objects that fit no narrower class. The timed calls are in
// MiscExtensionsInvoke.h, the field look-ups in MiscExtensionsReflection.h.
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
inline bool IsTypeOf(const TypeInfo& childType, const TypeInfo& parentType) {
  return childType.IsAssignableTo(parentType);
}

// The direct children in order, as a new array.
std::vector<Transform*> GetChildren(const Transform* transform);
// Deferred destruction (at the end of the frame).
void SmartDestroy(Object* obj);

// Every registered type assignable to `type`, itself excluded, in the registry's (name) order.
std::vector<const TypeInfo*> GetAllSubtypesInScriptAssemblies(const TypeInfo& type);
// The same, after logging the name of this library's module.
std::vector<const TypeInfo*> GetAllSubtypesInCurrentAssembly(const TypeInfo& type);

// From the component's own object upwards; inactive levels are skipped (unless asked) but the
// walk goes on above them.
template <class T, class B>
T* GetComponentInParent(const B* component, bool includeInactive) {
  for (Transform* t = component->transform(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}
// "<scene>/<root>/.../<object>", or "NULL" for a missing object.
std::string GetPath(const GameObject* go);

// ((x - xMin) / width, (y - yMin) / height).
Vector2 GetNormalizedPosition(const Rect& rect, const Vector2& position);
// Product of the size's components.
float GetVolume(const Bounds& bounds);

// Lower bound inclusive, upper bound exclusive.
template <class T>
bool IsBetween(const T& actual, const T& lower, const T& upper) {
  return !(actual < lower) && actual < upper;
}
inline float Squared(float value) { return value * value; }
bool AreBytesTheSame(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
// Ordinal comparison ignoring case (simple upper-case mapping of each character).
bool ContainsCaseInsensitive(const std::string& text, const std::string& part);
// 32 lower-case hexadecimal digits, no hyphens; the bytes in their text order.
std::string ToStringUnformatted(const std::array<uint8_t, 16>& guid);
// The shared generator runs from `state` until the returned object is disposed (or goes).
inline TemporaryRandomState UseTemporarily(Random::State state) { return TemporaryRandomState(state); }
}  // namespace MiscExtensions
