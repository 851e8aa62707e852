#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Keeps a body upright with a couple that turns its lever toward a world direction.
class HoldUpright : public Behaviour {
  CO_OBJECT(HoldUpright, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Couple strength per second.
  float Force() const { return force5; }
  void SetForce(float force) { force5 = force; }

  // Engine hooks.
 public:
  void Start() override;
  void FixedUpdate() override;

 private:
  Vector3 upwardDirection = Vector3::up;
  // Couple strength per second.
  float force5 = 50.0f;
  // Lever in the body's local space.
  Vector3 offset = Vector3::up;
  Ref<Rigidbody> _rigidbody;
};
