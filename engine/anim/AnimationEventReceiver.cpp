#include "engine/anim/AnimationEventReceiver.h"

CO_REGISTER(AnimationEventReceiver, Behaviour) {}

