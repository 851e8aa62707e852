#pragma once
#include "character/TimedSlow.h"

// Damps its body's velocity along x for a while, then removes itself.
class SlowXForTime : public TimedSlow {
  CO_OBJECT(SlowXForTime, TimedSlow)
 public:
  static SlowXForTime* Slow(GameObject* target, float time, float m) { return Attach<SlowXForTime>(target, time, m); }

 protected:
  void Damp(Rigidbody* body, float factor) override;
};
