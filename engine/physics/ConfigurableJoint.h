#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSettings.h"
#include "engine/physics/JointTypes.h"
#include "engine/scene/Component.h"

struct JointRecord;
class Rigidbody;

// A joint between the body on this object and a connected body (or the world). Every degree of
// freedom is locked, limited or free; drives pull toward targets. Motions, limits, drives, targets
// and break limits are the plain fields of JointSettings.
class ConfigurableJoint : public Component, public JointSettings {
  CO_OBJECT(ConfigurableJoint, Component)
 public:
  void Fields(FieldVisitor& v) override;
  ConfigurableJoint();
  ~ConfigurableJoint() override;

  // None: the joint holds its body to the world.
  Rigidbody* connectedBody() const { return _connectedBody.get(); }
  void SetConnectedBody(Rigidbody* body);
  // In this object's local space.
  Vector3 anchor() const { return _frame.anchor; }
  void SetAnchor(Vector3 a);
  // In the connected body's local space (world space without one); computed while auto-configured.
  Vector3 connectedAnchor() const;
  void SetConnectedAnchor(Vector3 a);
  bool autoConfigureConnectedAnchor() const { return _frame.autoConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool on);
  // The joint frame: x along `axis`, y along `secondaryAxis` (made orthogonal), in local space.
  Vector3 axis() const { return _frame.axis; }
  void SetAxis(Vector3 a);
  Vector3 secondaryAxis() const { return _frame.secondaryAxis; }
  void SetSecondaryAxis(Vector3 a);

  // Collision between the two connected bodies (off by default).
  bool enableCollision() const { return _frame.enableCollision; }
  void SetEnableCollision(bool on);

  // Force and torque (about the anchor) the joint applied to this body in the last step.
  Vector3 currentForce() const;
  Vector3 currentTorque() const;
  bool IsBroken() const;
  // The limit it broke at (breakForce or breakTorque).
  float BrokenBy() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SyncConnectedId();

  Ref<Rigidbody> _connectedBody;
  JointFrameSettings _frame;
  JointRecord* _record = nullptr;  // the world's, from the first enable on
};
