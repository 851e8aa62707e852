#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

class btRigidBody;
struct BodyRecord;

// A simulated body. Its colliders (on its object and on children without a body) form one compound
// shape. Bodies never sleep; every setter takes effect at once.
class Rigidbody : public Component {
  CO_OBJECT(Rigidbody, Component)
 public:
  void Fields(FieldVisitor& v) override;
  Rigidbody();
  ~Rigidbody() override;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  float mass() const { return _s.mass; }
  void SetMass(float mass);
  float drag() const { return _s.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _s.angularDrag; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return _s.useGravity; }
  void SetUseGravity(bool on);
  // Switching keeps the pose; a kinematic body follows its transform and pushes dynamic ones.
  bool isKinematic() const { return _s.isKinematic; }
  void SetIsKinematic(bool on);

  RigidbodyConstraints constraints() const { return _s.constraints; }
  void SetConstraints(RigidbodyConstraints c);
  // Adds (`on`) or removes the given flags; the others stay.
  void SetConstraint(RigidbodyConstraints flags, bool on);

  // Radians per second; Bullet has no such limit, so it is clamped after each step.
  float maxAngularVelocity() const { return _s.maxAngularVelocity; }
  void SetMaxAngularVelocity(float v);

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);
  // The world's default until set; a step runs the most that any body asks for (Bullet solves the
  // whole world in one pass).
  int solverIterations() const;
  void SetSolverIterations(int n);

  // Velocity of the body's material at a world point.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  // Local to the object; computed from the colliders until set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  // Principal moments and their rotation relative to the object; computed from the colliders until
  // set (each on its own: set moments keep the computed axes, a set rotation takes the colliders'
  // moments about its axes). Reset goes back to computing both.
  Vector3 inertiaTensor() const;
  void SetInertiaTensor(Vector3 moments);
  Quaternion inertiaTensorRotation() const;
  void SetInertiaTensorRotation(Quaternion q);
  void ResetInertiaTensor();

  CollisionDetectionMode collisionDetectionMode() const { return _s.ccd; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  RigidbodyInterpolation interpolation() const { return _interpolation; }
  void SetInterpolation(RigidbodyInterpolation mode) { _interpolation = mode; }

  // Pose of the body's object as the simulation holds it.
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Torque about world axes / about the body's own axes.
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` falling off linearly to nothing at `radius` (0: no fall-off),
  // applied at the body's point nearest the centre; the centre is lowered by `upwardsModifier`.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool IsEnabledFlag() const override { return _enabled; }

 private:
  btRigidBody* Live();
  Vector3 MaskLinear(Vector3 v) const;
  Vector3 MaskAngular(Vector3 w) const;
  // The Bullet body while the world holds one.
  btRigidBody* Built() const;

  bool _enabled = true;
  BodySettings _s;
  RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
  BodyRecord* _record = nullptr;  // the world's, from the first enable on
};
