/*
 * Frames stamp the time in LateUpdate, and each physics step compares that stamp with the present
 * to decide whether a point is due.
 */
#include "presentation/TrailSmoother.h"

#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(TrailSmoother, Behaviour) {}

void TrailSmoother::Start() { _trail = Ref<TrailRenderer>(GetComponent<TrailRenderer>()); }

void TrailSmoother::LateUpdate() { _lastTrailTime = Time::time(); }

void TrailSmoother::FixedUpdate() {
  TrailRenderer* trail = _trail.get();
  if (!trail || trail->positionCount() < 1 || Time::time() - _lastTrailTime <= Time::fixedDeltaTime()) return;
  // Counts like a frame, so no further point is added until more than one step has passed again.
  _lastTrailTime = Time::time();
  const Vector3 at = trail->transform()->position();
  trail->AddPosition(at + Vector3(0.5f, 0.0f, 0.0f));
  Debug::LogDebug(TextForm::Concat(
      {"Add position (", TextForm::Float(at.x), ", ", TextForm::Float(at.y), ", ", TextForm::Float(at.z), ")"}));
}
