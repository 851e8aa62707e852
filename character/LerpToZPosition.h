#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Walks its body back to a depth at 2 units a second, with the depth freed meanwhile; on arrival it
// locks the depth again and removes itself. The depth walk adds it when a walk ends short of its lane.
class LerpToZPosition : public Behaviour {
  CO_OBJECT(LerpToZPosition, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void SetZTarget(float z) { zTarget = z; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float zTarget = 0.0f;
  // Kept for the templates; the component always removes itself on arrival.
  bool _destroyOnComplete = true;
  float zCurrent = 0.0f;
  Ref<Rigidbody> _rigidbody;
};
