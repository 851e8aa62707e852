#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of an interface tree. Screen canvases lay out in reference units (1920 wide by
// default) scaled to the window; a world canvas is a rectangle of sizeDelta in the world.
class Canvas : public Behaviour {
  CO_OBJECT(Canvas, Behaviour)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;  // screen-space camera mode; absent falls back to the overlay
  float planeDistance = 100.0f;
  Vector2 referenceResolution{1920, 1080};
  // 0 matches the width, 1 the height, between blends them.
  float matchWidthOrHeight = 0.0f;
  // Canvases draw in rising order (overlays after camera and world canvases).
  int sortingOrder = 0;

  RectTransform* rectTransform() const;
  // Reference units to screen pixels.
  float scaleFactor() const;
  // The camera that sees this canvas: none for an overlay, its camera, or the main camera.
  Camera* EffectiveCamera() const;
  // Overlay, or camera mode without a camera.
  bool IsOverlay() const;
  // Places the canvas and lays out its tree.
  void UpdateLayout();

  void Fields(FieldVisitor& v) override;

  // Enabled root canvases in draw order.
  static std::vector<Canvas*> RootCanvases();
  // Lays out every canvas now (after a resolution change).
  static void ForceUpdateCanvases();
  // Raised before each layout pass (layout groups arrange their children then).
  static Signal<>& willRenderCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
