#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

class ConfigurableJoint;
class Rigidbody;
class Transform;

// Drives a jointed body part toward the pose of its bone (the bone of the same name under the
// hidden skeleton) through its joint's target rotation.
class FollowAnimation : public Behaviour {
  CO_OBJECT(FollowAnimation, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Sets the target at once and places the body on its bone's pose, so a teleported body does not
  // fight its drive.
  void SnapToRotation();
  Quaternion TargetRotation() const;

  // Engine hooks.
 public:
  void Awake() override;
  void FixedUpdate() override;

 private:
  friend struct FollowAnimationAccess;
  // The bone's local rotation at creation.
  Quaternion originalRotation = Quaternion::identity;
  // Root of the animated skeleton.
  Ref<Transform> followDummy;
  Ref<Transform> followJoint;
  Ref<Rigidbody> rigidbody;
  Ref<ConfigurableJoint> joint;
  bool _totalFollow = false;
};
