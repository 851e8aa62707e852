#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;
class Transform;

// For up to a second after a climber goes over the top of a ladder, its arms pass through the
// floor's edge instead of catching on it and its torso and legs are lifted, until the feet are
// clear above the one-way floor.
class GuaranteeClimbingLadder : public Behaviour {
  CO_OBJECT(GuaranteeClimbingLadder, Behaviour)
 public:
  bool IsTurnedOn() const { return _isTurnedOn; }
  void Fields(FieldVisitor& v) override;
  void TurnOn();
  void FixedUpdate() override;

 private:
  float _minimumYSpeed = 10.0f;
  // The character's bodies; unset ones are taken from its CharacterMovement when turned on.
  Ref<Rigidbody> _torsoBody, _leftLegBody, _rightLegBody;
  Ref<Transform> _leftLegEnd, _rightLegEnd, _leftArmEnd, _rightArmEnd;
  float _turnedOnTime = 0.0f;
  bool _isTurnedOn = false;
  bool _disableArmCollidersAgain = false;
  float _liftTorsoLerp = 20.0f;
  float _liftTorsoLerpTargetExtra = 5.0f;
  float _liftLegsForce = 10.0f;
  bool _tryEnableLeftArm = false;
  bool _tryEnableRightArm = false;
  void FillMissingBodies();
  bool FeetBelowOneWayFloor() const;
  void TurnOff();
};
