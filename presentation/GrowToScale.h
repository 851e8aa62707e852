#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// Grows (or shrinks) its object toward a scale at a steady speed after a delay; a long frame
// counts as at most 0.033 s.
class GrowToScale : public Behaviour {
  CO_OBJECT(GrowToScale, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  Vector3 _growTarget = Vector3::one;
  float _growSpeed = 2.0f;
  float _delay = 0.0f;
};
