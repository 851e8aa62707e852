#pragma once
#include "engine/scene/Behaviour.h"

// For about a second after a climber goes over the top of a ladder, its arms pass through the
// floor's edge instead of catching on it.
class GuaranteeClimbingLadder : public Behaviour {
  CO_OBJECT(GuaranteeClimbingLadder, Behaviour)
 public:
  float _turnedOnTime = 1.0f;
  bool _isTurnedOn = false;

  void Fields(FieldVisitor& v) override;
  void TurnOn();
  void Update() override;

 private:
  float _timeLeft = 0.0f;
  void SetArms(bool on);
};
