#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Takes its leader body's pose after each frame; set to, it removes its own object a while after
// the leader is gone.
class FollowRigidbody : public Behaviour {
  CO_OBJECT(FollowRigidbody, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void SetDestroyIfFollowerDestroyed(bool on) { _destroyIfFollowerDestroyed = on; }
  void SetFollowBody(Rigidbody* body);

  void LateUpdate() override;

 private:
  Ref<Rigidbody> _followBody;
  bool _destroyIfFollowerDestroyed = false;
  float delay = 2.0f;
};
