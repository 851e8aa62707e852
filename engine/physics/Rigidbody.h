#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

class btCompoundShape;
class btRigidBody;
class Collider;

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

  float mass() const { return _mass; }
  void SetMass(float mass);
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool on);
  // Switching keeps the pose; a kinematic body follows its transform and pushes dynamic ones.
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool on);

  RigidbodyConstraints constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints c);
  // Adds (`on`) or removes the given flags; the others stay.
  void SetConstraint(RigidbodyConstraints flags, bool on);

  // Radians per second; Bullet has no such limit, so it is clamped after each step.
  float maxAngularVelocity() const { return _maxAngularVelocity; }
  void SetMaxAngularVelocity(float v);

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);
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

  CollisionDetectionMode collisionDetectionMode() const { return _ccd; }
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

  // For the physics layer.
  btRigidBody* Body() const { return _rb.get(); }
  bool IsInWorld() const { return _inWorld; }
  const std::vector<Collider*>& AttachedColliders() const { return _colliders; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool IsEnabledFlag() const override { return _enabled; }

 private:
  friend class PhysicsWorld;
  friend class Collider;
  btRigidBody* Live();
  void ApplyMassProperties();
  void ApplyFactors();
  Vector3 MaskLinear(Vector3 v) const;
  Vector3 MaskAngular(Vector3 w) const;

  bool _enabled = true;
  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  float _maxAngularVelocity = 7.0f;
  bool _customCenter = false;
  Vector3 _centerOfMass;
  bool _customInertia = false;
  bool _customInertiaRotation = false;
  Vector3 _inertia = Vector3::one;
  Quaternion _inertiaRotation = Quaternion::identity;
  CollisionDetectionMode _ccd = CollisionDetectionMode::Discrete;
  RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;

  // World state, kept by PhysicsWorld.
  std::unique_ptr<btRigidBody> _rb;
  std::unique_ptr<btCompoundShape> _compound;
  std::vector<Collider*> _colliders;  // compound children in order
  bool _inWorld = false;
  bool _direct = false;  // one collider at the body frame: its shape without a compound
  bool _registered = false;
  bool _dirty = true;
  uint32_t _slot = 0;
  uint64_t _stamp = 0;
  int _layer = 0;
  int _depth = 0;
  Vector3 _builtScale = Vector3::one;
  Vector3 _preLinear, _preAngular;  // velocities before the solver, for contact reports
  Vector3 _pendingVelocity, _pendingAngular;  // set before the body exists
};
