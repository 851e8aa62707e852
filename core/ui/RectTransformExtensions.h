/*
 * Declares free functions that lay out a rect transform and measure it on the screen. Functions
 * without a canvas argument work in the rectangle's own layout values, while those with one
 * convert to or from pixels of that canvas. The enum overloads of the anchor setters are
 * shorthands for the min and max ones. The screen measures share one scratch buffer, so they
 * belong on the main thread.
 */
#pragma once
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "mathlib/FloatRange.h"

class Canvas;
class RectTransform;

// Left, Middle and Right put both anchors at 0, 0.5 or 1; Stretch spreads them from 0 to 1.
enum class RectTransformHorizontalAnchor { Left, Middle, Right, Stretch };
enum class RectTransformVerticalAnchor { Top, Middle, Bottom, Stretch };

// Anchors, margins, offsets and sizes of interface rectangles, and their measures in screen
// pixels. A missing rectangle or canvas raises a null-reference error.
namespace RectTransformExtensions {
void SetHorizontalAnchor(RectTransform* rt, RectTransformHorizontalAnchor anchor);
void SetVerticalAnchor(RectTransform* rt, RectTransformVerticalAnchor anchor);
// Horizontal is set first, then vertical; neither step disturbs the other axis.
void SetAnchors(RectTransform* rt, RectTransformHorizontalAnchor h, RectTransformVerticalAnchor v);
// The values are stored as given, with no check that they lie in 0 to 1 or that min is not above
// max.
void SetHorizontalAnchor(RectTransform* rt, float min, float max);
void SetVerticalAnchor(RectTransform* rt, float min, float max);
FloatRange GetHorizontalAnchor(const RectTransform* rt);
FloatRange GetVerticalAnchor(const RectTransform* rt);
bool IsStretchedHorizontally(const RectTransform* rt);
bool IsStretchedVertically(const RectTransform* rt);

// Margins are positive inwards on all four sides; a negative one lets the rectangle reach beyond
// its anchors.
float GetLeftMargin(const RectTransform* rt);
float GetRightMargin(const RectTransform* rt);
float GetTopMargin(const RectTransform* rt);
float GetBottomMargin(const RectTransform* rt);
void SetLeftMargin(RectTransform* rt, float margin);
void SetRightMargin(RectTransform* rt, float margin);
void SetTopMargin(RectTransform* rt, float margin);
void SetBottomMargin(RectTransform* rt, float margin);
// Takes left, right, top, bottom, not the clockwise order; swapped arguments would compile
// unnoticed.
void SetMargins(RectTransform* rt, float left, float right, float top, float bottom);
// (x left, y right, z top, w bottom).
void SetMargins(RectTransform* rt, Vector4 margins);
Vector4 GetMargins(const RectTransform* rt);

// The offset is the anchored position, which is not the same value as GetLocalPosition.
Vector2 GetLocalOffset(const RectTransform* rt);
float GetLocalOffsetX(const RectTransform* rt);
float GetLocalOffsetY(const RectTransform* rt);
void SetLocalOffset(RectTransform* rt, Vector2 offset);
void SetLocalOffsetX(RectTransform* rt, float x);
void SetLocalOffsetY(RectTransform* rt, float y);
// Writes the size delta, so on a stretched axis the size read back by GetLocalDimensions can
// differ from the one given.
void SetLocalDimensions(RectTransform* rt, Vector2 size);
void SetLocalWidth(RectTransform* rt, float width);
void SetLocalHeight(RectTransform* rt, float height);
Vector2 GetLocalDimensions(const RectTransform* rt);
float GetLocalWidth(const RectTransform* rt);
float GetLocalHeight(const RectTransform* rt);
// The local position of the lower-left corner.
Vector2 GetLocalPosition(const RectTransform* rt);

// Corner 0 of the rectangle in pixels, the same point that GetScreenSpaceRect starts from.
Vector2 GetScreenSpacePosition(const RectTransform* rt, const Canvas* canvas);
Vector2 GetScreenSpaceDimensions(const RectTransform* rt, const Canvas* canvas);
float GetScreenSpaceWidth(const RectTransform* rt, const Canvas* canvas);
float GetScreenSpaceHeight(const RectTransform* rt, const Canvas* canvas);
Rect GetScreenSpaceRect(const RectTransform* rt, const Canvas* canvas);
// Left and bottom edges inside, right and top edges outside.
bool ContainsScreenSpacePoint(const RectTransform* rt, const Canvas* canvas, Vector2 point);
// (0, 0) is the rectangle's origin and (1, 1) the opposite corner.
Vector2 GetNormalizedPositionOfScreenSpacePoint(const RectTransform* rt, const Canvas* canvas, Vector2 point);
// Converts pixels to canvas units and stores them as the size delta; the scale of the rectangle or
// its parents is not taken into account.
void SetScreenSpaceDimensions(RectTransform* rt, const Canvas* canvas, Vector2 pixels);
void SetScreenSpaceWidth(RectTransform* rt, const Canvas* canvas, float pixels);
void SetScreenSpaceHeight(RectTransform* rt, const Canvas* canvas, float pixels);
}  // namespace RectTransformExtensions
