#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "mathlib/CollectionErrors.h"

// Developer aids: a debug line for this frame, assertions with fixed messages, and writing a
// collection to the log. The other shape operations accept their arguments and draw nothing.
namespace DebugUtils {
// While the game runs: a depth-tested line for the current frame.
void DrawLine(Vector3 start, Vector3 end, Color colour);
template <class... A>
void DrawLine(const A&...) {}
template <class... A>
void DrawFrustum(const A&...) {}
template <class... A>
void DrawCapsule(const A&...) {}
template <class... A>
void DrawSphere(const A&...) {}
template <class... A>
void DrawBox(const A&...) {}
template <class... A>
void DrawRectangle(const A&...) {}
template <class... A>
void DrawSquare(const A&...) {}
template <class... A>
void DrawArrow(const A&...) {}
template <class... A>
void DrawArrowRay(const A&...) {}
template <class... A>
void DrawCircle(const A&...) {}
template <class... A>
void DrawCircularArc(const A&...) {}
template <class... A>
void DrawCircularSector(const A&...) {}
template <class... A>
void DrawAnnulusSector(const A&...) {}
template <class... A>
void DrawDottedLine(const A&...) {}
template <class... A>
void DrawSolidRectangle(const A&...) {}

// Each raises a LibraryError "Assert failed: " + errorMessage when one is given, else its fixed
// text. Bounds are inclusive; NaN fails the float checks.
template <class T>
void AssertIsEnumType(const std::optional<std::string>& errorMessage = std::nullopt);
void AssertNormalized(float value, const std::optional<std::string>& errorMessage = std::nullopt);
void AssertInRange(float value, float lowerBound, float upperBound,
                   const std::optional<std::string>& errorMessage = std::nullopt);
void AssertInRange(int value, int lowerBound, int upperBound,
                   const std::optional<std::string>& errorMessage = std::nullopt);
[[noreturn]] void Fail(const std::optional<std::string>& errorMessage, const std::string& fixed);

template <class List>
void AssertValidIndex(int index, const List* list, const std::optional<std::string>& errorMessage = std::nullopt) {
  if (!list) CollectionErrors::NullReference();
  if (index < 0 || static_cast<size_t>(index) >= list->size())
    Fail(errorMessage, "Assert failed, index is invalid: " + std::to_string(index));
}
template <class Collection>
void AssertNotEmpty(const Collection* c, const std::optional<std::string>& errorMessage = std::nullopt) {
  if (!c) CollectionErrors::NullReference();
  if (c->size() == 0) Fail(errorMessage, "Assert failed, list is empty.");
}
template <class T>
void AssertIsEnumType(const std::optional<std::string>& errorMessage) {
  if (!std::is_enum_v<T>) Fail(errorMessage, "Assert failed, Type is not an enum!");
}

// One entry of the items joined with ", " (or an entry per item); "Empty collection." for none.
template <class Collection>
void LogCollection(const Collection* c, bool oneLine = true) {
  if (!c) CollectionErrors::NullReference();
  if (std::begin(*c) == std::end(*c)) {
    Debug::Log("Empty collection.");
    return;
  }
  std::string line;
  bool first = true;
  for (const auto& item : *c) {
    if (oneLine) {
      line += (first ? "" : ", ") + TextForm::Of(item);
      first = false;
    } else {
      Debug::Log(TextForm::Of(item));
    }
  }
  if (oneLine) Debug::Log(line);
}
}  // namespace DebugUtils
