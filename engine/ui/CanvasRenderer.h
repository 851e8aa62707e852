#pragma once
#include "engine/render/detail/DrawList.h"

class Canvas;

// Turns canvases into frame geometry and draws them in the render pipeline's canvas pass.
namespace CanvasRenderer {
// The canvas's graphics in draw order, in world space (pixels for an overlay).
void Build(Canvas& canvas, DrawList& out);
// Every root canvas, in draw order (the canvas pass).
void DrawAll();
}  // namespace CanvasRenderer
