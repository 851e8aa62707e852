#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

// Scales its object along a curve over `_time` of game time, then destroys it.
class ScaleToCurve : public Behaviour {
  CO_OBJECT(ScaleToCurve, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  AnimationCurve _curve;
  float _time = 2.0f;
  float _counter = 0.0f;
};
