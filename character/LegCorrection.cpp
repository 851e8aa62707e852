#include "character/LegCorrection.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObjectQueries.h"

#include "character/BodyAxes.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(LegCorrection, Behaviour) {}

namespace {
// The swinging leg: its joints' share of their drive, the extra pull toward where it lands and the
// bend (newtons either end of the shin) that takes its foot off the floor.
constexpr float kSwingDrive = 0.03f;
constexpr float kSwingPull = 6.0f;
constexpr float kSwingBend = 250.0f;
// Per second: how fast planted feet return under the spot; the torso speed that steps.
constexpr float kFeetSettle = 3.0f;
constexpr float kStepSpeed = 0.4f;
// Faster than this the body is going over, not stepping.
constexpr float kStepMaxSpeed = 1.2f;
// The torso's up axis at least this close to straight up.
constexpr float kStepUpright = 0.9f;
}  // namespace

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

void LegCorrection::OnDisable() { EndStep(); }

void LegCorrection::Anchor() {
  Rigidbody* torso = _torso.get();
  if (!torso) return;
  const Transform* t = torso->transform();
  _leftLegTarget = t->TransformPoint(BodyAxes::kLeft * _legStanceWidth);
  _rightLegTarget = t->TransformPoint(BodyAxes::kLeft * -_legStanceWidth);
  _torsoTarget = t->position();
  _leftPlantX = _rightPlantX = _torsoTarget.x;
  _enabledTime = Time::time();
  EndStep();
}

void LegCorrection::SetTargetPos(float x) {
  _torsoTarget.x = x;
  // The feet head for the new spot at once, as the torso does.
  _leftPlantX = _rightPlantX = x;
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
  // Balance is judged over the feet: a foot that stepped after the push has caught the body. At
  // rest the feet stand at the spot, so this is the distance from it.
  const float offFeet = (_leftPlantX + _rightPlantX) * 0.5f - torso->position().x;
  if (since >= kTumbleGrace && _canCauseTumble && std::abs(offFeet) >= 0.5f &&
      (Mathf::Sign(v.x) != Mathf::Sign(offFeet) || std::abs(v.x) >= _tumbleThreshold)) {
    KnockOver();
    return;
  }
  Step(torso, v.x);
  const Transform* t = torso->transform();
  const Vector3 shift(dx, 0, 0);
  const float x = torso->position().x;
  // Each foot keeps to where it stands; at rest both stand at the torso's spot.
  _leftLegTarget = t->TransformPoint(BodyAxes::kLeft * _legStanceWidth) + Vector3(_leftPlantX - x, 0, 0);
  _rightLegTarget = t->TransformPoint(BodyAxes::kLeft * -_legStanceWidth) + Vector3(_rightPlantX - x, 0, 0);
  MoveLeg(_leftLeg.get(), _leftLegTarget, dt);
  MoveLeg(_rightLeg.get(), _rightLegTarget, dt);
  if (_stepLeg >= 0) {
    // The swinging foot is lifted clear of the floor for the first half of its step and pulled
    // harder toward where it lands.
    Rigidbody* leg = (_stepLeg == 0 ? _leftLeg : _rightLeg).get();
    const Vector3 target = _stepLeg == 0 ? _leftLegTarget : _rightLegTarget;
    if (leg) {
      Vector3 pull = target - leg->position();
      pull.y = 0;
      leg->AddForce(pull * (_legForce * kSwingPull * dt), ForceMode::Impulse);
      if (Time::time() - _stepStart < kStepTime * 0.5f) {
        // A couple about the knee swings the foot back and up; a push along a straight leg would
        // only lift the whole body.
        const Transform* lt = leg->transform();
        const Vector3 back = BodyAxes::Forward(torso->transform()) * -(kSwingBend * dt);
        leg->AddForceAtPosition(back, lt->TransformPoint(BodyAxes::kTowardsFoot * 0.4f), ForceMode::Impulse);
        leg->AddForceAtPosition(-back, lt->position(), ForceMode::Impulse);
      }
    }
  }
  if (movingAway) {
    if (since < kFollowWindow && std::abs(v.x) > 0.5f) {
      // The feet go along with the spot: no step comes this early after enabling.
      const float follow = v.x * dt * 0.66f;
      _torsoTarget.x += follow;
      _leftPlantX += follow;
      _rightPlantX += follow;
    }
    v.x *= 1 - 24 * dt * _torsoForceM;
    torso->SetVelocity(v);
  }
  torso->AddForce(shift * (_legForce * _torsoForceM * dt), ForceMode::Impulse);
}

void LegCorrection::Step(Rigidbody* torso, float vx) {
  const float now = Time::time();
  if (_stepLeg >= 0 && now - _stepStart >= kStepTime) EndStep();
  if (_stepLeg >= 0) return;
  // Planted feet drift back under the torso's spot, so a body that swayed or was moved settles
  // where leg correction holds it.
  const float settle = std::min(1.0f, kFeetSettle * Time::fixedDeltaTime());
  _leftPlantX += (_torsoTarget.x - _leftPlantX) * settle;
  _rightPlantX += (_torsoTarget.x - _rightPlantX) * settle;
  const float x = torso->position().x;
  const float drift = x - (_leftPlantX + _rightPlantX) * 0.5f;
  // Only an upright torso moving along at a stepping pace steps, and not while the state that switched leg correction
  // on is still settling (a get-up): a body swaying or rising in place keeps its feet.
  if (std::abs(drift) < kStepTrigger || std::abs(vx) < kStepSpeed || std::abs(vx) > kStepMaxSpeed) return;
  if (now - _enabledTime < kTumbleGrace || torso->transform()->up().y < kStepUpright) return;
  // Standing still is where a shove comes unasked; a reaction that moves the body carries its own legs.
  if (!_movement || !_movement->IsIdle()) return;
  const float way = Mathf::Sign(drift);
  // The foot furthest behind the torso's drift swings past it, a little further the faster it goes.
  _stepLeg = (_leftPlantX - x) * way <= (_rightPlantX - x) * way ? 0 : 1;
  const float ahead = std::clamp(kStepReach + std::abs(vx) * kStepTime * 0.5f, kStepReach, kStepReach * 2);
  (_stepLeg == 0 ? _leftPlantX : _rightPlantX) = x + way * ahead;
  _stepStart = now;
  _steps++;
  if (CharacterPhysics* body = _movement ? _movement->GetCharacterPhysics() : nullptr)
    body->SetSteppingLegForces(_stepLeg == 0 ? kSwingDrive : 1.0f, _stepLeg == 1 ? kSwingDrive : 1.0f);
}

void LegCorrection::EndStep() {
  if (_stepLeg < 0) return;
  _stepLeg = -1;
  if (CharacterPhysics* body = _movement ? _movement->GetCharacterPhysics() : nullptr)
    body->SetSteppingLegForces(1.0f, 1.0f);
}

void LegCorrection::KnockOver() {
  EndStep();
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
