#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

// Destroys its object `time` seconds of game time after its first frame.
class DestroyObjectNew : public Behaviour {
  CO_OBJECT(DestroyObjectNew, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void DestroyObj();

 private:
  Routine DestroyLater();
  float time = 0.0f;
};
