#include "building/WaterCooler.h"

#include "engine/base/TypeInfo.h"

CO_REGISTER(WaterCooler, Behaviour) {}
