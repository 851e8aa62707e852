#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Takes its leader body's pose after each frame; set to, it removes its own object a while after
// the leader is gone.
class FollowRigidbody : public Behaviour {
  CO_OBJECT(FollowRigidbody, Behaviour)
 public:
  Ref<Rigidbody> _followBody;
  bool _destroyIfFollowerDestroyed = false;
  float delay = 2.0f;

  void Fields(FieldVisitor& v) override;
  void SetFollowBody(Rigidbody* body);

  void LateUpdate() override;
};
