#pragma once
#include "character/TimedSlow.h"

// Damps its body's spin for a while, then removes itself.
class SlowAngularVelocityForTime : public TimedSlow {
  CO_OBJECT(SlowAngularVelocityForTime, TimedSlow)
 public:
  static SlowAngularVelocityForTime* Slow(GameObject* target, float time, float m) {
    return Attach<SlowAngularVelocityForTime>(target, time, m);
  }

 protected:
  void Damp(Rigidbody* body, float factor) override;
};
