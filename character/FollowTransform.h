#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Takes its leader's position (and rotation, when set) after each frame.
class FollowTransform : public Behaviour {
  CO_OBJECT(FollowTransform, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void SetupFollowTransform(Transform* t);

  void LateUpdate() override;

 private:
  Ref<Transform> _followTransform;
  bool _followRotation = false;
  // Kept for the templates; the follower always moves after the frame.
  bool _fixedUpdate = true;
  bool _lateUpdate = false;
  bool _destroyAfterTimeIfNoFollowing = false;
};
