#pragma once
#include "engine/scene/Behaviour.h"

// Marks an on-screen control shared by the touch screens; it has no behaviour of its own.
class CommonOnScreenControl : public Behaviour {
  CO_OBJECT(CommonOnScreenControl, Behaviour)
};
