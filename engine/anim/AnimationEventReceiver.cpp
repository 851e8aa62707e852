/*
 * Supplies the shared empty handler table, so a receiver type without an override matches no
 * event.
 */
#include "engine/anim/AnimationEventReceiver.h"

CO_REGISTER(AnimationEventReceiver, Behaviour) {}

const AnimationHandlerTable& AnimationEventReceiver::AnimationHandlers() const {
  static const AnimationHandlerTable none;
  return none;
}
