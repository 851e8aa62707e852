/*
 * Holds a single reference to the leader, which is filled through Fields and can be read but not
 * replaced from outside.
 */
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Takes its leader's rotation after each frame.
class FollowRotation : public Behaviour {
  CO_OBJECT(FollowRotation, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  Transform* GetFollowTransform() const { return _followTransform.get(); }

  void LateUpdate() override;

 private:
  Ref<Transform> _followTransform;
};
