#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Rigidbody;

// Spins its body part about one of its own axes every physics step for a while, then removes itself.
class AddTorqueForTime : public Behaviour {
  CO_OBJECT(AddTorqueForTime, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Axis values: X 1 (local right), Z 4 (local forward), anything else the local up axis.
  static constexpr int kAxisX = 1;
  static constexpr int kAxisY = 2;
  static constexpr int kAxisZ = 4;

  int Axis() const { return axis; }
  float Torque() const { return torque; }
  float Time() const { return time; }

  static AddTorqueForTime* AddTorque(GameObject* target, int axis, float torque, float time, float delay);

  // Engine hooks.
 public:
  void Awake() override;
  void FixedUpdate() override;

 private:
  int axis = kAxisZ;
  float delay = 0.0f;
  // Torque per second.
  float torque = 20.0f;
  float time = 0.3f;
  bool strengthenJointOnDeath = false;
  float jointStrengthOnDeath = 300.0f;
  float extraAdaptiveTorqueLeaningLeft = 0.0f;
  float extraAdaptiveTorqueLeaningRight = 0.0f;

  void StrengthenJoint();
  Ref<Rigidbody> _body;
};
