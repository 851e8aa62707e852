/*
 * Runs the wipe as a small state machine in LateUpdate: idle until FadeOut, then shrinking the
 * hole each frame, then asking for the next scene. FadeOut only sets the target and a flag;
 * LateUpdate does the shrinking and centring, and LayOutOverlay derives the four bars from the
 * hole's position and scale. The next scene must be set before the hole closes, and nothing here
 * resets the flags, so one instance wipes once.
 */
#include "flow/SceneFadeOutWipe.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CameraManager.h"

CO_REGISTER(SceneFadeOutWipe, SingletonBehaviour<SceneFadeOutWipe>) {}

void SceneFadeOutWipe::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_holeTransform", _holeTransform);
  v.Field("_loadingText", _loadingText);
  v.Field("_nextScene", _nextScene);
  v.Field("_fadeSpeed", _fadeSpeed);
  v.Field("_overlayBars", _overlayBars);
}

Transform* SceneFadeOutWipe::Hole() const { return _holeTransform ? _holeTransform->transform() : nullptr; }

// A null target is allowed: the hole then closes where it already is. A second call during the
// wipe changes the target without restarting the shrink.
void SceneFadeOutWipe::FadeOut(Transform* followTransform) {
  _holeFollowTransform = Ref<Transform>(followTransform);
  _isFading = true;
}

void SceneFadeOutWipe::LateUpdate() {
  if (_mustLoadScene) {
    // Asked again every frame until the scene changes.
    _nextScene.Load();
    return;
  }
  Transform* hole = Hole();
  if (!_isFading || !hole) {
    LayOutOverlay();
    return;
  }
  Vector3 scale = hole->localScale();
  scale.z = 0.03f;
  // Each frame takes away a share of what is left: at 60 frames a second 8 / 60 is about 0.13, so
  // a hole of scale 1 passes the closing threshold in roughly 0.6 seconds. The clamp makes a frame
  // longer than an eighth of a second close it in one step instead of overshooting below zero.
  hole->SetLocalScale(Vector3::Lerp(scale, Vector3::zero, Mathf::Clamp01(_fadeSpeed * Time::unscaledDeltaTime())));
  const CameraManager* cameras = CameraManager::Instance();
  const Camera* main = cameras ? cameras->MainCamera() : nullptr;
  if (Transform* followed = _holeFollowTransform.get(); followed && main) {
    // Centred on where the main camera sees the followed object, in the canvas's units.
    const Vector3 screen = main->WorldToScreenPoint(followed->position());
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // The lower bound keeps the divisions below from dividing by zero.
    const float factor = canvas ? std::max(canvas->scaleFactor(), 0.0001f) : 1.0f;
    const RectTransform* root = canvas ? canvas->rectTransform() : nullptr;
    const Vector2 size = root ? root->size() : Vector2(1920, 1080);
    // Screen pixels count from a corner, the anchored position from the canvas centre. On a 1920
    // by 1080 canvas with factor 1, pixel (1440, 540) becomes (480, 0).
    _holeTransform->SetAnchoredPosition(Vector2(screen.x / factor - size.x * 0.5f, screen.y / factor - size.y * 0.5f));
  }
  // The lerp nears zero without reaching it in small steps, so a threshold ends the wipe.
  if (hole->localScale().x < kClosedScale) {
    hole->gameObject()->SetActive(false);
    if (GameObject* loading = _loadingText.get()) loading->SetActive(true);
    // Acted on in the next LateUpdate, so the closed overlay and the loading text are in place
    // before the load is asked for.
    _mustLoadScene = true;
  }
  LayOutOverlay();
}

void SceneFadeOutWipe::LayOutOverlay() const {
  if (_overlayBars.size() < 4 || !_holeTransform) return;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const RectTransform* root = canvas ? canvas->rectTransform() : nullptr;
  const Vector2 screen = root ? root->size() : Vector2(1920, 1080);
  const Transform* hole = Hole();
  // An inactive hole counts as having no size, so the bars meet at its centre and leave no gap.
  const bool closed = !hole->gameObject()->activeSelf();
  const Vector2 centre = _holeTransform->anchoredPosition();
  const Vector2 half = closed ? Vector2(0, 0)
                              : Vector2(_holeTransform->sizeDelta().x * hole->localScale().x * 0.5f,
                                        _holeTransform->sizeDelta().y * hole->localScale().y * 0.5f);
  // Generous bars: they reach well past the screen's edges wherever the hole is.
  const float far = std::max(screen.x, screen.y) * 4.0f;
  const float left = centre.x - half.x, right = centre.x + half.x;
  const float bottom = centre.y - half.y, top = centre.y + half.y;
  auto place = [](RectTransform* bar, float x0, float y0, float x1, float y1) {
    if (!bar) return;
    bar->SetAnchoredPosition(Vector2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f));
    bar->SetSizeDelta(Vector2(std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)));
  };
  // The left and right bars take the full height; the bottom and top bars fill only the width
  // between them, so the four meet at the hole's edges without overlapping.
  place(_overlayBars[0].get(), -far, -far, left, far);
  place(_overlayBars[1].get(), right, -far, far, far);
  place(_overlayBars[2].get(), left, -far, right, bottom);
  place(_overlayBars[3].get(), left, top, right, far);
}
