/*
 * Scale changes take two routes: snaps write the engine's scale at once, while eased changes set
 * _targetScale and FixedUpdate closes the gap step by step. A stutter suspends that easing and
 * holds the scale at zero until LateUpdate has counted it down and restored the saved scale.
 */
#include "presentation/TimeManager.h"

#include <algorithm>

#include "combat/Abilities.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "progression/UpgradeManager.h"

CO_REGISTER(TimeManager, SingletonBehaviour<TimeManager>) {}

void TimeManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_targetScale", _targetScale);
  v.Field("_adjustFixedDeltaTimeWithTimeScale", _adjustFixedDeltaTimeWithTimeScale);
  v.Field("_lowerTimestepInitiallyTo", _lowerTimestepInitiallyTo);
  v.Field("fixTime", fixTime);
  v.Field("fixTime1", fixTime1);
}

void TimeManager::SetStepFor(float scale) {
  // At scale 0.5 and fixTime 1 the step becomes 0.005; a scale of 0 keeps the last step, as a zero
  // step could not advance physics.
  if (_adjustFixedDeltaTimeWithTimeScale && scale > 0.0f) Time::SetFixedDeltaTime(scale * 0.01f * fixTime);
}

void TimeManager::Start() {
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(_lowerTimestepInitiallyTo * fixTime);
}

void TimeManager::LerpTimeScaleTo(float scale) {
  _targetScale = scale;
  // A confirmed card counts until the time scale changes.
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->ClearIsOK();
}

void TimeManager::SnapTimeScaleTo(float scale) {
  Time::SetTimeScale(scale);
  _targetScale = scale;
  SetStepFor(scale);
}

void TimeManager::TrySnapTimeScaleTo(float scale) {
  const SpecialAbilities* abilities = SpecialAbilities::Instance();
  if (IsPaused() || (abilities && abilities->IsInSlowMo())) return;
  SnapTimeScaleTo(scale);
}

void TimeManager::FreezeTime() {
  _targetScale = 0.0f;
  Time::SetTimeScale(0.0f);
}

void TimeManager::UnfreezeTime() {
  _targetScale = 1.0f;
  Time::SetTimeScale(1.0f);
}

void TimeManager::Stutter(float duration) {
  if (!enabled()) return;
  stutterTime = Time::time();
  // A stutter that arrives during another keeps the first saved scale; saving again would store 0
  // and bring that back at the end.
  if (!_stuttering) _preStutterTimescale = Time::timeScale();
  Time::SetTimeScale(0.0f);
  _stutterTimeLeft = duration;
  _stuttering = true;
}

// Any slow scale goes back to normal first, so F2 after F1 gives 1.0, not 0.5.
void TimeManager::ToggleSnap(float slow) { SnapTimeScaleTo(Time::timeScale() < 1.0f ? 1.0f : slow); }

void TimeManager::Update() {
  if (Input::GetKeyDown(KeyCode::F1)) ToggleSnap(0.1f);
  if (Input::GetKeyDown(KeyCode::F2)) ToggleSnap(0.5f);
  if (Input::GetKeyDown(KeyCode::F3)) ToggleSnap(0.8f);
  if (Input::GetKeyDown(KeyCode::F4)) ToggleSnap(0.9f);
  if (Input::GetKeyDown(KeyCode::F6)) {
    if (Time::timeScale() < 1.0f) SnapTimeScaleTo(1.0f);
    else LerpTimeScaleTo(0.02f);
  }
}

void TimeManager::FixedUpdate() {
  if (_stuttering) return;
  float ts = Time::timeScale();
  const float dt = Time::fixedDeltaTime();
  const float r = fixTime1;
  if (_targetScale > ts) {
    ts = Mathf::Lerp(ts, _targetScale, dt * r * 3.33f);
    // Recovery is quick just after a stutter: from 0.5 toward 1 with a step of 0.02 and fixTime1
    // at 1, the lerp gives 0.533 and the move adds up to 0.407, against 0.007 otherwise. The
    // constant part also lets the scale reach its target, which the lerp alone would just
    // approach.
    const float k = Time::time() - stutterTime < 0.15f ? 20.333f : 0.333f;
    ts = Mathf::MoveTowards(ts, _targetScale, dt * r * k);
  } else if (_targetScale < ts) {
    ts = Mathf::Lerp(ts, _targetScale, dt * 5.0f * r);
    ts = Mathf::MoveTowards(ts, _targetScale, dt * 0.5f * r);
  } else {
    return;
  }
  Time::SetTimeScale(ts);
  SetStepFor(ts);
}

void TimeManager::LateUpdate() {
  if (!_stuttering) return;
  // Unscaled time, because scaled time does not pass at scale 0.
  _stutterTimeLeft -= Time::unscaledDeltaTime();
  if (_stutterTimeLeft <= 0.0f) {
    Time::SetTimeScale(_preStutterTimescale);
    _stuttering = false;
  }
}
