#pragma once
#include "engine/scene/Behaviour.h"

// Gives its object a lifetime in game time: the object is destroyed once `time` has run out.
class DestroyAfterTime : public Behaviour {
  CO_OBJECT(DestroyAfterTime, Behaviour)
 public:
  float time = 2.0f;

  void Fields(FieldVisitor& v) override;
  void Update() override;
};
