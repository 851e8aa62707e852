#pragma once
#include "engine/scene/Behaviour.h"

// An office water cooler. Its sips, water level and sounds come with the office fixtures; until
// then it marks the props that a company without water coolers leaves out.
class WaterCooler : public Behaviour {
  CO_OBJECT(WaterCooler, Behaviour)
};
