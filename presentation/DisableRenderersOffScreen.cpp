/*
 * Turns the renderers under its object off while its centre is off screen and on again when it
 * returns. Awake picks the centre and collects the renderers once; after `delay`, Update calls
 * Check at intervals, and SetVisible acts only on a change.
 */
#include "presentation/DisableRenderersOffScreen.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"

CO_REGISTER(DisableRenderersOffScreen, Behaviour) {}

void DisableRenderersOffScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("delay", delay);
  v.Field("_extraSize", _extraSize);
  v.Field("_centerTransform", _centerTransform);
}

void DisableRenderersOffScreen::Awake() {
  if (!_centerTransform) {
    Rigidbody* body = GetComponentInChildren<Rigidbody>(true);
    _centerTransform = Ref<Transform>(body ? body->transform() : transform());
  }
  _renderers.clear();
  for (Renderer* r : GetComponentsInChildren<Renderer>(true)) _renderers.emplace_back(r);
}

void DisableRenderersOffScreen::Update() {
  if (delay > 0.0f) {
    // One long frame takes at most 0.033 off the delay.
    delay -= std::min(Time::deltaTime(), 0.033f);
    return;
  }
  counter += Time::unscaledDeltaTime();
  // A counter of 0.32 allows two checks and leaves 0.02, unless Check takes off more.
  while (counter > 0.15f) {
    counter -= 0.15f;
    Check();
  }
}

void DisableRenderersOffScreen::Check() {
  const CameraManager* camera = CameraManager::Instance();
  if (!camera || !_centerTransform) return;
  const Vector3 centre = _centerTransform->position();
  if (camera->IsOnScreen(centre, 2.0f, _extraSize + 3.5f)) {
    SetVisible(true);
    // Clearly on screen, so the next check comes 0.3 seconds later than usual; the far-off case
    // below does the same.
    if (camera->IsOnScreen(centre, 2.0f, -3.0f)) counter -= 0.3f;
  } else {
    SetVisible(false);
    if (!camera->IsOnScreen(centre, 2.0f, _extraSize + 6.0f)) counter -= 0.3f;
  }
}

void DisableRenderersOffScreen::SetVisible(bool isVisible) {
  if (isVisible == _renderersAreVisible) return;
  _renderersAreVisible = isVisible;
  if (!isVisible) {
    // Only renderers that were on are remembered, so those switched off elsewhere stay off later.
    for (const auto& r : _renderers)
      if (r && r->enabled()) {
        r->SetEnabled(false);
        _frozenRenderers.push_back(r);
      }
    return;
  }
  for (const auto& r : _frozenRenderers)
    if (r) r->SetEnabled(true);
  _frozenRenderers.clear();
}
