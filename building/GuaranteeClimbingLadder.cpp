#include "building/GuaranteeClimbingLadder.h"

#include "character/CharacterPhysics.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(GuaranteeClimbingLadder, Behaviour) {}

void GuaranteeClimbingLadder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_turnedOnTime", _turnedOnTime);
}

void GuaranteeClimbingLadder::SetArms(bool on) {
  if (CharacterPhysics* physics = GetComponentInParent<CharacterPhysics>()) physics->SetArmColliders(on);
}

void GuaranteeClimbingLadder::TurnOn() {
  _isTurnedOn = true;
  _timeLeft = _turnedOnTime;
  SetArms(false);
}

void GuaranteeClimbingLadder::Update() {
  if (!_isTurnedOn) return;
  _timeLeft -= Time::deltaTime();
  if (_timeLeft > 0.0f) return;
  _isTurnedOn = false;
  SetArms(true);
}
