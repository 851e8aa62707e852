#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Springs its body back to the depth `zPos` each physics step, damping its depth speed while it
// is far from it.
class KeepOnZPlane : public Behaviour {
  CO_OBJECT(KeepOnZPlane, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  float zPos = 0.0f;
  Ref<Rigidbody> _rigidbody;
  float force = 10.0f;
};
