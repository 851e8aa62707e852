#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointTypes.h"
#include "engine/scene/Component.h"

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;
class Rigidbody;

// A joint between the body on this object and a connected body (or the world). Every degree of
// freedom is locked, limited or free; drives pull toward targets. Motions, limits and drives are
// plain fields: the game rewrites drives every physics step, and the next step uses what they hold.
class ConfigurableJoint : public Component {
  CO_OBJECT(ConfigurableJoint, Component)
 public:
  void Fields(FieldVisitor& v) override;
  ConfigurableJoint();
  ~ConfigurableJoint() override;

  // None: the joint holds its body to the world.
  Rigidbody* connectedBody() const { return _connectedBody.get(); }
  void SetConnectedBody(Rigidbody* body);
  // In this object's local space.
  Vector3 anchor() const { return _anchor; }
  void SetAnchor(Vector3 a);
  // In the connected body's local space (world space without one); computed while auto-configured.
  Vector3 connectedAnchor() const;
  void SetConnectedAnchor(Vector3 a);
  bool autoConfigureConnectedAnchor() const { return _autoConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool on);
  // The joint frame: x along `axis`, y along `secondaryAxis` (made orthogonal), in local space.
  Vector3 axis() const { return _axis; }
  void SetAxis(Vector3 a);
  Vector3 secondaryAxis() const { return _secondaryAxis; }
  void SetSecondaryAxis(Vector3 a);

  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;
  SoftJointLimit lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit;

  JointDrive xDrive, yDrive, zDrive;
  JointDrive angularXDrive, angularYZDrive, slerpDrive;
  RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
  // Target of this body relative to the connected one, in joint space, from the rest pose.
  Quaternion targetRotation = Quaternion::identity;
  Vector3 targetPosition;

  // The joint breaks in the step its force (newtons) or its torque about the anchor (newton metres)
  // reaches these; the body's object hears of it (OnJointBreak with the limit reached) and the joint
  // is destroyed.
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();
  // Collision between the two connected bodies (off by default).
  bool enableCollision() const { return _enableCollision; }
  void SetEnableCollision(bool on);

  // Force and torque (about the anchor) the joint applied to this body in the last step.
  Vector3 currentForce() const { return _currentForce; }
  Vector3 currentTorque() const { return _currentTorque; }
  bool IsBroken() const { return _broken; }

  // For the physics layer.
  btGeneric6DofSpring2Constraint* Constraint() const { return _constraint.get(); }
  // The limit it broke at (breakForce or breakTorque).
  float BrokenBy() const { return _brokenBy; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void Build();
  void Release();
  void UpdateFrames();
  void PreStep(float dt);
  bool PostStep(float dt);  // true when it broke
  Rigidbody* OwnBody() const;
  // Motions and limits as the constraint was last given them.
  struct Limits {
    std::array<ConfigurableJointMotion, 6> motions{};
    std::array<float, 5> values{};
    bool operator==(const Limits&) const = default;
  };
  Limits CurrentLimits() const;
  void ApplyMotions();

  Ref<Rigidbody> _connectedBody;
  Vector3 _anchor;
  Vector3 _connectedAnchor;
  bool _autoConnectedAnchor = true;
  bool _connectedAnchorKnown = false;
  Vector3 _axis = Vector3::right;
  Vector3 _secondaryAxis = Vector3::up;
  bool _enableCollision = false;
  bool _broken = false;
  float _brokenBy = 0;
  Limits _applied;
  Vector3 _currentForce, _currentTorque;

  std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
  std::unique_ptr<btJointFeedback> _feedback;
  Rigidbody* _builtA = nullptr;
  Rigidbody* _builtB = nullptr;
  // The connected side's rest rotation, captured when first built.
  Quaternion _restB = Quaternion::identity;
  bool _restKnown = false;
  const Rigidbody* _anchorsFor = nullptr;  // the connected side the stored anchor and rest refer to
  bool _registered = false;
  bool _dirty = true;
  uint32_t _slot = 0;
};
