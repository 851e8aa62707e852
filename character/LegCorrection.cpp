#include "character/LegCorrection.h"

#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObjectQueries.h"

#include "character/BodyAxes.h"
#include "character/CharacterMovement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(LegCorrection, Behaviour) {}

void LegCorrection::Fields(FieldVisitor& v) {
  Super::Fields(v);
  // Templates may carry it switched off until a state needs it.
  v.Property("enabled", enabled(), [this](bool on) { SetEnabled(on); });
  v.Field("_canCauseTumble", _canCauseTumble);
  v.Field("_tumbleThreshold", _tumbleThreshold);
  v.Field("_leftLeg", _leftLeg);
  v.Field("_rightLeg", _rightLeg);
  v.Field("_torso", _torso);
  v.Field("_legHeight", _legHeight);
  v.Field("_legStanceWidth", _legStanceWidth);
  v.Field("_legForce", _legForce, NumberRange::AtLeast(0));
  v.Field("_torsoForceM", _torsoForceM, NumberRange::AtLeast(0));
  v.Field("straightenUpward", straightenUpward);
}

void LegCorrection::Awake() { _originalLegStanceWidth = _legStanceWidth; }

void LegCorrection::OnEnable() {
  _movement = GetComponent<CharacterMovement>();
  Anchor();
}

void LegCorrection::Anchor() {
  Rigidbody* torso = _torso.get();
  if (!torso) return;
  const Transform* t = torso->transform();
  _leftLegTarget = t->TransformPoint(BodyAxes::kLeft * _legStanceWidth);
  _rightLegTarget = t->TransformPoint(BodyAxes::kLeft * -_legStanceWidth);
  _torsoTarget = t->position();
  _enabledTime = Time::time();
}

void LegCorrection::SetTargetPos(float x) {
  _torsoTarget.x = x;
  _enabledTime = Time::time();
}

void LegCorrection::FixedUpdate() {
  Rigidbody* torso = _torso.get();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  const float dx = _torsoTarget.x - torso->position().x;
  Vector3 v = torso->velocity();
  const float since = Time::time() - _enabledTime;
  const bool movingAway = Mathf::Sign(v.x) != Mathf::Sign(dx);
  if (since >= kTumbleGrace && _canCauseTumble && std::abs(dx) >= 0.5f &&
      (movingAway || std::abs(v.x) >= _tumbleThreshold)) {
    KnockOver();
    return;
  }
  const Transform* t = torso->transform();
  const Vector3 shift(dx, 0, 0);
  _leftLegTarget = t->TransformPoint(BodyAxes::kLeft * _legStanceWidth) + shift;
  _rightLegTarget = t->TransformPoint(BodyAxes::kLeft * -_legStanceWidth) + shift;
  MoveLeg(_leftLeg.get(), _leftLegTarget, dt);
  MoveLeg(_rightLeg.get(), _rightLegTarget, dt);
  if (movingAway) {
    if (since < kFollowWindow && std::abs(v.x) > 0.5f) _torsoTarget.x += v.x * dt * 0.66f;
    v.x *= 1 - 24 * dt * _torsoForceM;
    torso->SetVelocity(v);
  }
  torso->AddForce(shift * (_legForce * _torsoForceM * dt), ForceMode::Impulse);
}

void LegCorrection::KnockOver() {
  if (CharacterMovement* m = _movement.get()) m->TumbleFromStanding();
}

void LegCorrection::MoveLeg(Rigidbody* leg, Vector3 target, float dt) {
  if (!leg) return;
  Vector3 pull = target - leg->position();
  pull.y = 0;
  leg->AddForce(pull * (_legForce * dt), ForceMode::Impulse);
  if (!straightenUpward) return;
  // Turns the leg's axis toward its foot down to the ground, so the leg stands straight.
  const Transform* t = leg->transform();
  const Vector3 push = Vector3::down * (_legForce * 0.5f * dt);
  leg->AddForceAtPosition(push, t->TransformPoint(BodyAxes::kTowardsFoot), ForceMode::Impulse);
  leg->AddForceAtPosition(-push, t->TransformPoint(-BodyAxes::kTowardsFoot), ForceMode::Impulse);
}
