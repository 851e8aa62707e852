#pragma once
#include "engine/anim/AnimationHandlerTable.h"
#include "engine/scene/Behaviour.h"

// A component that takes animation events from the Animator on its own object. Each type
// overrides AnimationHandlers to return one static table of its handlers.
class AnimationEventReceiver : public Behaviour {
  CO_OBJECT(AnimationEventReceiver, Behaviour)
 public:
  virtual const AnimationHandlerTable& AnimationHandlers() const;
};
