#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Takes its leader's rotation after each frame.
class FollowRotation : public Behaviour {
  CO_OBJECT(FollowRotation, Behaviour)
 public:
  Ref<Transform> _followTransform;

  void Fields(FieldVisitor& v) override;
  Transform* GetFollowTransform() const { return _followTransform.get(); }

  void LateUpdate() override;
};
