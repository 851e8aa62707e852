/*
 * Declares a behaviour that clamps its body's downward velocity in FixedUpdate.
 */
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Caps how fast its body falls.
class LimitFallSpeed : public Behaviour {
  CO_OBJECT(LimitFallSpeed, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  Ref<Rigidbody> _rigidbody;
  // Signed velocity along y: a more negative value allows a faster fall.
  float maxFallSpeed = -10.0f;
};
