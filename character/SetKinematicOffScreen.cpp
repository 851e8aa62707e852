/*
 * Holds the recorded bodies kinematic through a settling delay, then tests on a timer whether the
 * object is in view and freezes or frees them all together.
 */
#include "character/SetKinematicOffScreen.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"
#include "presentation/TimeManager.h"

CO_REGISTER(SetKinematicOffScreen, Behaviour) {}

void SetKinematicOffScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("delay", delay);
  v.Field("_freezeWhenPaused", _freezeWhenPaused);
  v.Field("check", check);
}

void SetKinematicOffScreen::Awake() {
  _rigidbodies.clear();
  for (Rigidbody* body : GetComponentsInChildren<Rigidbody>(true)) _rigidbodies.emplace_back(body);
  if (delay > 0) SetKinematic(true);
}

void SetKinematicOffScreen::Update() {
  if (delay > 0) {
    // The cap keeps one long frame from using up the delay: 0.33 s takes about ten updates at
    // least.
    delay -= std::min(Time::deltaTime(), 0.033f);
    return;
  }
  // Unscaled time keeps the tests coming while the game's time is stopped or slowed.
  counter += Time::unscaledDeltaTime();
  if (counter <= 0.2f) return;
  counter -= 0.2f;
  const CameraManager* camera = CameraManager::Instance();
  if (!camera) return;
  const Vector3 p = transform()->position();
  const TimeManager* timeManager = TimeManager::Instance();
  if (!camera->IsOnScreen(p, 2, 2) || (_freezeWhenPaused && timeManager && timeManager->IsPaused())) {
    SetKinematic(true);
    // Far away: test less often.
    if (!camera->IsOnScreen(p, 2, 5)) counter -= 0.5f;
    return;
  }
  SetKinematic(false);
  // Well inside the view the next test waits about 0.6 s instead of 0.2 s.
  if (camera->IsOnScreen(p, 2, -3)) counter -= 0.4f;
}

void SetKinematicOffScreen::SetKinematic(bool on) {
  if (check) return;
  for (const Ref<Rigidbody>& body : _rigidbodies)
    if (body) body->SetIsKinematic(on);
}
