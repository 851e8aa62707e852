#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

// An entrance: each time it is switched on, its object's scale (or world height) follows the
// bounce curve from its start.
class BounceIn : public Behaviour {
  CO_OBJECT(BounceIn, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;

 private:
  AnimationCurve _bounceCurve;
  float _bounceOffset = 800.0f;
  float _duration = 0.6f;
  bool _yMovement = true;
  bool _scale = false;
  float counter = 0.0f;
};
