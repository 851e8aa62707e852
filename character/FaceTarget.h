#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;
class Transform;

// Turns a body toward a target, a fixed direction or the heroes with a couple.
class FaceTarget : public Behaviour {
  CO_OBJECT(FaceTarget, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  float Force() const { return force; }

  // Engine hooks.
 public:
  void Start() override;
  void FixedUpdate() override;

 private:
  Ref<Transform> target;
  float force = 10.0f;
  // Lever in local space: the way the body faces.
  Vector3 offset{1, 0, 0};
  bool faceMainCamera = false;
  bool faceDirection = false;
  Vector3 direction;
  float angularDrag = 0.0f;
  bool facePlayers = false;
  Ref<Rigidbody> _rigidbody;
};
