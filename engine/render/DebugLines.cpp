#include "engine/render/DebugLines.h"

namespace {
std::vector<DebugLines::Line>& Lines() {
  static std::vector<DebugLines::Line> l;
  return l;
}
}  // namespace

namespace DebugLines {
void Add(Vector3 start, Vector3 end, Color color) {
  // A runaway caller must not grow the list without bound when nothing draws it (headless).
  if (Lines().size() < 100000) Lines().push_back({start, end, color});
}
const std::vector<Line>& Pending() { return Lines(); }
void Clear() { Lines().clear(); }
}  // namespace DebugLines
