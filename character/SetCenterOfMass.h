#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Moves its body's centre of mass once, then switches itself off.
class SetCenterOfMass : public Behaviour {
  CO_OBJECT(SetCenterOfMass, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Engine hooks.
 public:
  void Update() override;

 private:
  Vector3 _localCenterOfMass;
  Ref<Transform> _centerOfMassTransform;
  bool _hasNotSetCenter = true;
};
