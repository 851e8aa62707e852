/*
 * Implements the debug line and the range assertions. A failed check passes its default text to
 * Fail, which throws, so the caller's next statements do not run.
 */
#include "core/debug/DebugUtils.h"

#include <cmath>

#include "engine/base/LibraryError.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderSystem.h"

namespace DebugUtils {
void DrawLine(Vector3 start, Vector3 end, Color colour) {
  // The game is running once the renderer is up (headless included); tools and loaders draw nothing.
  if (RenderSystem::IsInitialised()) DebugLines::Add(start, end, colour);
}

void Fail(const std::optional<std::string>& errorMessage, const std::string& fixed) {
  // A given message replaces the fixed text along with the value in it: "speed" yields "Assert
  // failed: speed".
  throw LibraryError(errorMessage ? "Assert failed: " + *errorMessage : fixed);
}

void AssertNormalized(float value, const std::optional<std::string>& errorMessage) {
  // Negating the in-range test catches NaN, for which both comparisons are false; testing for
  // below 0 or above 1 would let it pass.
  if (!(value >= 0 && value <= 1)) Fail(errorMessage, "Assert failed, value not normalized: " + TextForm::Of(value));
}
void AssertInRange(float value, float lo, float hi, const std::optional<std::string>& errorMessage) {
  if (!(value >= lo && value <= hi)) Fail(errorMessage, "Assert failed, value not in range: " + TextForm::Of(value));
}
void AssertInRange(int value, int lo, int hi, const std::optional<std::string>& errorMessage) {
  if (value < lo || value > hi) Fail(errorMessage, "Assert failed, value not in range: " + std::to_string(value));
}
}  // namespace DebugUtils
