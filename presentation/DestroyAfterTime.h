#pragma once
#include "engine/scene/Behaviour.h"

// Destroys its object once `time` seconds of game time have passed.
class DestroyAfterTime : public Behaviour {
  CO_OBJECT(DestroyAfterTime, Behaviour)
 public:
  float time = 2.0f;

  void Fields(FieldVisitor& v) override;
  void Update() override;
};
