#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Canvas;
class Graphic;
class RectTransform;

// One graphic of a canvas as it is drawn: its combined group alpha and the screen-pixel clip of
// the masks above it.
struct CanvasElement {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;
  bool clipped = false;
  Rect clip;  // screen pixels
};

namespace CanvasWalk {
// The active, enabled graphics of a canvas in draw order (depth first, sibling order).
void Collect(Canvas& canvas, std::vector<CanvasElement>& out);
// A world point of the canvas to screen pixels (bottom left origin).
Vector2 WorldToScreen(const Canvas& canvas, Vector3 world);
// The rectangle's bounding box in screen pixels.
Rect ScreenRect(const Canvas& canvas, const RectTransform& rt);
// Where the screen point meets the rectangle's plane, in its local units; false when it misses
// the plane (a camera looking along it).
bool ScreenPointToLocal(const Canvas& canvas, const RectTransform& rt, Vector2 screen, Vector2& local,
                        Vector3* world = nullptr);
// The canvas an element belongs to (its nearest root canvas), or nullptr.
Canvas* CanvasOf(const RectTransform& rt);
}  // namespace CanvasWalk
