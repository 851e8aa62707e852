#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// Wobbles its object about z from where it started; the swing runs on real time and slows on
// game time, so it keeps wobbling, unslowed, while the game is paused.
class RotationWobble : public Behaviour {
  CO_OBJECT(RotationWobble, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  float _wobbleOffset = 0.0f;
  float _wobbleAmount = 4.0f;
  float _wobbleSpeed = 2.0f;
  float _wobbleSpeedDecrease = 0.0f;
  Vector3 _startingRotation;
};
