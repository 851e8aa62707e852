/*
 * Runs as a one-way sequence held in two flags: wait for the tracked object, slide, then fade.
 * Neither flag is ever cleared, so the object moving back does not undo a step.
 */
#include "presentation/CameraShiftMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/SceneFadeOutWipe.h"

CO_REGISTER(CameraShiftMenu, Behaviour) {}

namespace {
constexpr float kSpeed = 8.0f;
constexpr float kVolumeFade = 0.3f;
}  // namespace

void CameraShiftMenu::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_trackingTransform", _trackingTransform);
  v.Field("_triggerX", _triggerX);
  v.Field("_shiftX", _shiftX);
  v.Field("_fadeOutX", _fadeOutX);
  v.Field("_audio", _audio);
}

void CameraShiftMenu::Update() {
  Transform* tracked = _trackingTransform.get();
  if (!_hasTriggered) {
    // The slide starts next frame, and so does a fade the same crossing would ask for.
    if (tracked && tracked->position().x > _triggerX) {
      _hasTriggered = true;
      // Fixed once from the camera's position at the crossing, so later frames move toward a
      // constant point.
      _targetPosition = transform()->position() + Vector3(_shiftX, 0, 0);
    }
    return;
  }
  // At 8 units a second, the default shift of 12 takes 1.5 seconds.
  transform()->SetPosition(Vector3::MoveTowards(transform()->position(), _targetPosition, kSpeed * Time::deltaTime()));
  if (!_hasFaded && tracked && tracked->position().x > _fadeOutX) {
    _hasFaded = true;
    if (auto* wipe = SceneFadeOutWipe::Instance()) wipe->FadeOut(tracked);
  }
  // Runs each frame after the fade request, lowering the volume by 0.3 a second, so full volume
  // takes about 3.3 seconds to reach silence.
  if (_hasFaded)
    if (AudioSource* audio = _audio.get())
      audio->SetVolume(Mathf::MoveTowards(audio->volume(), 0.0f, kVolumeFade * Time::deltaTime()));
}
