/*
 * Helps a climbing body up through a one-way floor by keeping its torso rising while a foot is
 * still below or in it. TurnOn opens a window of at most one second and switches the arm colliders
 * off; FixedUpdate lifts a torso that is too slow until the feet are clear or the time is up.
 * TurnOff then asks for the arms back, and FixedUpdate restores each one when its tip no longer
 * touches the ground layer.
 */
#include "building/GuaranteeClimbingLadder.h"

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(GuaranteeClimbingLadder, Behaviour) {}

namespace {
CharacterPhysics* PhysicsOf(const Behaviour& b) { return b.GetComponentInParent<CharacterPhysics>(); }

// A one-way floor within 3 above the tip, or one the tip (taken at depth 0) is inside of.
bool UnderOrInOneWayFloor(const Transform* tip, float radius) {
  // A missing tip counts as clear, so it cannot keep the lift going.
  if (!tip) return false;
  const Vector3 p = tip->position();
  return Physics::Raycast(p, Vector3::up, 3.0f, LayerMasks::OneWayPlatform, QueryTriggerInteraction::Ignore) ||
         Physics::CheckSphere(Vector3(p.x, p.y, 0.0f), radius, LayerMasks::OneWayPlatform,
                              QueryTriggerInteraction::Ignore);
}

bool TouchesGround(const Transform* tip) {
  return tip && Physics::CheckSphere(tip->position(), 0.05f, LayerMasks::Ground, QueryTriggerInteraction::Ignore);
}
}  // namespace

void GuaranteeClimbingLadder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_minimumYSpeed", _minimumYSpeed);
  v.Field("_torsoBody", _torsoBody);
  v.Field("_leftLegBody", _leftLegBody);
  v.Field("_rightLegBody", _rightLegBody);
  v.Field("_leftLegEnd", _leftLegEnd);
  v.Field("_rightLegEnd", _rightLegEnd);
  v.Field("_leftArmEnd", _leftArmEnd);
  v.Field("_rightArmEnd", _rightArmEnd);
  v.Field("_turnedOnTime", _turnedOnTime);
  v.Field("_liftTorsoLerp", _liftTorsoLerp);
  v.Field("_liftTorsoLerpTargetExtra", _liftTorsoLerpTargetExtra);
  v.Field("_liftLegsForce", _liftLegsForce);
}

// Fills only the references left empty, so configured ones win. Without a CharacterMovement
// nothing is filled, and the later steps skip what is missing.
void GuaranteeClimbingLadder::FillMissingBodies() {
  const CharacterMovement* c = GetComponentInParent<CharacterMovement>();
  if (!c) return;
  if (!_torsoBody) _torsoBody = Ref<Rigidbody>(c->Torso());
  if (!_leftLegBody) _leftLegBody = Ref<Rigidbody>(c->LeftLeg());
  if (!_rightLegBody) _rightLegBody = Ref<Rigidbody>(c->RightLeg());
  if (!_leftLegEnd) _leftLegEnd = Ref<Transform>(c->LeftFootEnd());
  if (!_rightLegEnd) _rightLegEnd = Ref<Transform>(c->RightFootEnd());
  if (!_leftArmEnd) _leftArmEnd = Ref<Transform>(c->LeftHandEnd());
  if (!_rightArmEnd) _rightArmEnd = Ref<Transform>(c->RightHandEnd());
}

void GuaranteeClimbingLadder::TurnOn() {
  FillMissingBodies();
  // Replaces whatever time was left or configured; calling again restarts the full second.
  _turnedOnTime = 1.0f;
  _isTurnedOn = true;
  // The next FixedUpdate repeats the switch-off, covering colliders turned on again in between.
  _disableArmCollidersAgain = true;
  if (CharacterPhysics* physics = PhysicsOf(*this)) physics->SetArmColliders(false);
}

bool GuaranteeClimbingLadder::FeetBelowOneWayFloor() const {
  return UnderOrInOneWayFloor(_leftLegEnd.get(), 0.03f) || UnderOrInOneWayFloor(_rightLegEnd.get(), 0.04f);
}

void GuaranteeClimbingLadder::TurnOff() {
  _isTurnedOn = false;
  const CharacterMovement* c = GetComponentInParent<CharacterMovement>();
  // While the climb still goes on, the arms are not asked for here.
  if (!c || !c->IsClimbingLadder()) _tryEnableLeftArm = _tryEnableRightArm = true;
}

void GuaranteeClimbingLadder::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  CharacterPhysics* physics = PhysicsOf(*this);
  if (_disableArmCollidersAgain) {
    _disableArmCollidersAgain = false;
    if (physics) physics->SetArmColliders(false);
  }
  if (_isTurnedOn) {
    _turnedOnTime -= dt;
    if (_turnedOnTime <= 0.0f || !FeetBelowOneWayFloor()) TurnOff();
  }
  if (_isTurnedOn) {
    Rigidbody* torso = _torsoBody.get();
    if (torso && torso->velocity().y < _minimumYSpeed) {
      Vector3 v = torso->velocity();
      // With a minimum of 2, an extra of 1, a lerp rate of 10 and a 0.02 s step, a torso at 0 goes
      // to 0.6. A positive extra lets it pass the minimum instead of only creeping towards it.
      v.y = Mathf::Lerp(v.y, _minimumYSpeed + _liftTorsoLerpTargetExtra, dt * _liftTorsoLerp);
      torso->SetVelocity(v);
      // The push is scaled by the step, so a second of lifting adds the same speed at other step
      // lengths.
      for (Rigidbody* leg : {_leftLegBody.get(), _rightLegBody.get()})
        if (leg) leg->AddForce(Vector3::up * (_liftLegsForce * dt), ForceMode::VelocityChange);
    }
  }
  // The arms come back only once clear of the floor, so they do not snag on its edge.
  if (_tryEnableLeftArm && !TouchesGround(_leftArmEnd.get())) {
    _tryEnableLeftArm = false;
    if (physics) physics->SetLeftArmColliders(true);
  }
  // Judged apart from the left arm, so one may return while the other still waits.
  if (_tryEnableRightArm && !TouchesGround(_rightArmEnd.get())) {
    _tryEnableRightArm = false;
    if (physics) physics->SetRightArmColliders(true);
  }
}
