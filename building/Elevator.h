#pragma once
#include "engine/scene/Behaviour.h"

// A floor's elevator: where waves of enemies and workers come out onto the floor. Its doors and the
// ride up come with the building's elevators.
class Elevator : public Behaviour {
  CO_OBJECT(Elevator, Behaviour)
};
