#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Lines in world space drawn by every camera for the current frame only.
namespace DebugLines {
struct Line {
  Vector3 start;
  Vector3 end;
  Color color;
};
void Add(Vector3 start, Vector3 end, Color color = Color::white);
const std::vector<Line>& Pending();
void Clear();
}  // namespace DebugLines
