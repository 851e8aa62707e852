#pragma once
#include "engine/scene/Behaviour.h"

// One flame emitter on a character's body: spits a fire spark every so often while active.
class BurningObject : public Behaviour {
  CO_OBJECT(BurningObject, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 protected:
  void Start() override;

 private:
  float _rate = 0.33f;
  float _counter = 0.0f;
  float _yOffset = 0.2f;
};
