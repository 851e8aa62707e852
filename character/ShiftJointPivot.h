#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class ConfigurableJoint;

// Slides its joint's connected anchor between the authored one and an alternate one.
class ShiftJointPivot : public Behaviour {
  CO_OBJECT(ShiftJointPivot, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  void ShiftToAlternatePivot() { _shifted = true; }
  void ShiftToOriginalPivot() { _shifted = false; }
  float ShiftCounter() const { return _shiftCounter; }

  // Engine hooks.
 public:
  void Start() override;
  void Update() override;

 private:
  Vector3 _targetConnectedAnchor;
  float _shiftSpeed = 1.0f;
  Vector3 _startingConnectedAnchor;
  Ref<ConfigurableJoint> _joint;
  float _shiftCounter = 0.0f;
  bool _shifted = false;
};
