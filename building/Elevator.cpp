#include "building/Elevator.h"

CO_REGISTER(Elevator, Behaviour) {}
