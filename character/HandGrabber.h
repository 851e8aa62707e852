#pragma once
#include "engine/scene/Behaviour.h"

// A hand that may hold on to what it touches for its grab time. The driver sets the time and lets
// go; the joint that holds arrives with grabbing and yanking.
class HandGrabber : public Behaviour {
  CO_OBJECT(HandGrabber, Behaviour)
 public:
  float _grabTime = 0.0f;
  bool _canBeBroken = true;

  void Fields(FieldVisitor& v) override;
  bool HasGrabbed() const { return false; }
  bool CanBeBroken() const { return _canBeBroken; }
  void Release() { _grabTime = 0.0f; }
};
