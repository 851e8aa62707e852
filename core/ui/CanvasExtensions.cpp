/*
 * Converts lengths and positions between screen pixels, canvas units and world units. Lengths go
 * through PixelRatio and the scale of the canvas's transform; positions go through the camera that
 * the render mode calls for. Canvas, screen width and camera are read anew on each call, so a
 * result holds only until one of them changes.
 */
#include "core/ui/CanvasExtensions.h"

#include "core/scenes/SceneUtils.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "mathlib/CollectionErrors.h"

namespace {
const Canvas& Need(const Canvas* c) {
  // A canvas without a rect transform counts as missing too.
  if (!c || !c->rectTransform()) CollectionErrors::NullReference();
  return *c;
}
Camera* NeedCamera(Camera* cam) {
  if (!cam) CollectionErrors::NullReference();
  return cam;
}
Rect CanvasRect(const Canvas* c) { return Need(c).rectTransform()->rect(); }
// Canvas units per screen pixel: a canvas 800 wide on a 1600-pixel screen gives 0.5, so 100 pixels
// are 50 units.
float PixelRatio(const Canvas* c) { return CanvasRect(c).width / static_cast<float>(Screen::width()); }
}  // namespace

namespace CanvasExtensions {
float GetWidth(const Canvas* c) { return CanvasRect(c).width * c->transform()->lossyScale().x; }
float GetHeight(const Canvas* c) { return CanvasRect(c).height * c->transform()->lossyScale().y; }
Vector2 GetDimensions(const Canvas* c) { return Vector2(GetWidth(c), GetHeight(c)); }
Rect GetCanvasRect(const Canvas* c) {
  Vector2 d = GetDimensions(c);
  Vector3 p = c->transform()->localPosition();
  // Steps back half the size from the centre: 400 x 200 at (10, 20) starts at (-190, -80).
  return Rect(p.x - d.x / 2, p.y - d.y / 2, d.x, d.y);
}
float WorldUnitsToCanvasUnits(const Canvas* c, float w) { return w / Need(c).transform()->localScale().x; }
float CanvasUnitsToWorldUnits(const Canvas* c, float u) { return u * Need(c).transform()->localScale().x; }
float PixelsToCanvasUnits(const Canvas* c, float px) { return PixelRatio(c) * px; }
float CanvasUnitsToPixels(const Canvas* c, float u) { return u / PixelRatio(c); }
float PixelsToWorldUnits(const Canvas* c, float px) { return PixelRatio(c) * c->transform()->lossyScale().x * px; }
float WorldUnitsToPixels(const Canvas* c, float w) { return w / (PixelRatio(c) * c->transform()->lossyScale().x); }

Vector3 ScreenSpaceToWorldSpace(const Canvas* c, Vector2 s) {
  switch (Need(c).renderMode) {
    // An overlay needs no camera; the screen position is returned as it is, with z 0.
    case RenderMode::ScreenSpaceOverlay: break;
    case RenderMode::ScreenSpaceCamera:
      // The z passed in is the distance from the camera, so the point lands on the canvas's plane.
      return NeedCamera(c->worldCamera.get())->ScreenToWorldPoint(Vector3(s.x, s.y, c->planeDistance));
    case RenderMode::WorldSpace: return NeedCamera(SceneUtils::MainCamera())->ScreenToWorldPoint(Vector3(s.x, s.y, 0));
  }
  return Vector3(s.x, s.y, 0);
}

Vector2 WorldSpaceToScreenSpace(const Canvas* c, Vector3 w) {
  Vector3 s = w;
  switch (Need(c).renderMode) {
    case RenderMode::ScreenSpaceOverlay: break;
    case RenderMode::ScreenSpaceCamera: s = NeedCamera(c->worldCamera.get())->WorldToScreenPoint(w); break;
    case RenderMode::WorldSpace: s = NeedCamera(SceneUtils::MainCamera())->WorldToScreenPoint(w); break;
  }
  return Vector2(s.x, s.y);
}
}  // namespace CanvasExtensions
