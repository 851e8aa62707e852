#pragma once
#include "engine/scene/Behaviour.h"

// A cloud drifting left across the sky; past the left edge it comes round again from the right.
class Cloud : public Behaviour {
  CO_OBJECT(Cloud, Behaviour)
 public:
  void Initialize(float speedMod);
  float Speed() const { return _speed; }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  int layer = 0;
  float _speed = 0.0f;
};
