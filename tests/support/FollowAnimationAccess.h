#pragma once
// The bone follower's private state for tests: the bone found at creation, its rest turn and the
// joint it drives.
#include "character/FollowAnimation.h"

struct FollowAnimationAccess {
  static Transform* FollowJoint(const FollowAnimation* f) { return f->followJoint.get(); }
  static Quaternion OriginalRotation(const FollowAnimation* f) { return f->originalRotation; }
  static ConfigurableJoint* Joint(const FollowAnimation* f) { return f->joint.get(); }
};
