#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Canvas;

// Conversions between world units, canvas units and screen pixels, and between screen and world
// positions for each canvas mode. A missing canvas (or camera) raises a null-reference error;
// a zero width or scale gives infinities, unguarded.
namespace CanvasExtensions {
float GetWidth(const Canvas* canvas);
float GetHeight(const Canvas* canvas);
Vector2 GetDimensions(const Canvas* canvas);
// Centred on the canvas's local position.
Rect GetCanvasRect(const Canvas* canvas);
float WorldUnitsToCanvasUnits(const Canvas* canvas, float worldUnits);
float CanvasUnitsToWorldUnits(const Canvas* canvas, float canvasUnits);
float PixelsToCanvasUnits(const Canvas* canvas, float pixels);
float CanvasUnitsToPixels(const Canvas* canvas, float canvasUnits);
float PixelsToWorldUnits(const Canvas* canvas, float pixels);
float WorldUnitsToPixels(const Canvas* canvas, float worldUnits);
Vector3 ScreenSpaceToWorldSpace(const Canvas* canvas, Vector2 screen);
Vector2 WorldSpaceToScreenSpace(const Canvas* canvas, Vector3 world);
}  // namespace CanvasExtensions
