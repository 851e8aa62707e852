#pragma once
#include "engine/base/Ref.h"
#include "engine/physics/JointTypes.h"
#include "engine/scene/Behaviour.h"

class ConfigurableJoint;

// Stiffens its joint's linear Y drive gradually from nothing to a target spring.
class IncreaseJointDrive : public Behaviour {
  CO_OBJECT(IncreaseJointDrive, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Engine hooks.
 public:
  void Start() override;
  void Update() override;

 private:
  float _targetForce = 300.0f;
  float _increaseSpeed = 50.0f;
  Ref<ConfigurableJoint> _joint;
  JointDrive _drive;
};
