#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/attributes/FieldInfo.h"
#include "core/attributes/FieldLister.h"
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

// Field look-ups over the serialised field lists. A type's fields are the ones its own
// Fields(visitor) names beyond those of its base (CO_OBJECT's Super); the walk goes from T up its
// base chain. The lists hold only serialised instance fields, so there is nothing for binding flags
// to choose among. T is a class with a Fields list that can be default-made: the walk lists the
// fields of one such instance, made and dropped on the spot (no hooks run).
namespace MiscExtensions {
namespace reflection_detail {
template <class T>
concept HasSuper = requires {
  typename T::Super;
};

template <class T>
const TypeInfo* DeclaringTypeOf() {
  if constexpr (requires { T::StaticType(); }) {
    return &T::StaticType();
  } else {
    return nullptr;
  }
}

// Reaches a protected default constructor, as the asset base classes have.
template <class T>
struct Probe final : T {};
template <class T>
using ProbeOf = std::conditional_t<std::is_final_v<T>, T, Probe<T>>;

// Exactly U's list, not an override's.
template <class U, class P>
std::vector<FieldInfo> ListedBy(P& probe) {
  FieldLister lister(DeclaringTypeOf<U>());
  static_cast<U&>(probe).U::Fields(lister);
  return lister.TakeListed();
}

template <class U, class P>
void CollectDeclared(P& probe, bool stopBeforeEngineObject, std::vector<FieldInfo>& out) {
  if constexpr (std::is_same_v<U, Object>) {
    if (stopBeforeEngineObject) return;
    for (FieldInfo& f : ListedBy<Object>(probe)) out.push_back(std::move(f));
  } else if constexpr (HasSuper<U>) {
    using Base = typename U::Super;
    const std::vector<FieldInfo> inherited = ListedBy<Base>(probe);
    for (FieldInfo& f : ListedBy<U>(probe)) {
      bool fromBase = false;
      for (const FieldInfo& b : inherited) fromBase = fromBase || b.Name() == f.Name();
      if (!fromBase) out.push_back(std::move(f));
    }
    CollectDeclared<Base>(probe, stopBeforeEngineObject, out);
  } else {
    // A plain record: its list is all its own.
    for (FieldInfo& f : ListedBy<U>(probe)) out.push_back(std::move(f));
  }
}
}  // namespace reflection_detail

// The fields declared on T, then those of each base in turn, most derived first; with
// `dontIncludeEngineObjectFields` the walk stops before the engine's Object.
template <class T>
std::vector<FieldInfo> GetFieldsIncludingParentTypes(bool dontIncludeEngineObjectFields = false) {
  static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "the fields are listed from an instance of T");
  auto probe = std::make_unique<reflection_detail::ProbeOf<T>>();
  std::vector<FieldInfo> fields;
  reflection_detail::CollectDeclared<T>(*probe, dontIncludeEngineObjectFields, fields);
  return fields;
}

// The field of that name on T itself, else on the nearest base that declares it; none when no level
// does.
template <class T>
std::optional<FieldInfo> GetFieldIncludingParentTypes(const std::string& fieldName) {
  for (FieldInfo& f : GetFieldsIncludingParentTypes<T>())
    if (f.Name() == fieldName) return std::move(f);
  return std::nullopt;
}

// The first annotation of kind A (or derived from it) on the field, or null. A field is declared
// once, so there are no inherited annotations to add: `inherit` changes nothing.
template <class A>
std::shared_ptr<const A> GetAttribute(const FieldInfo& field, [[maybe_unused]] bool inherit = true) {
  for (const auto& attribute : field.Attributes())
    if (auto found = std::dynamic_pointer_cast<const A>(attribute)) return found;
  return nullptr;
}
}  // namespace MiscExtensions
