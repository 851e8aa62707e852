#include "presentation/ColorsController.h"

#include "presentation/ColorsProfile.h"

CO_REGISTER(ColorsController, SingletonBehaviour<ColorsController>) {}

void ColorsController::StartTransition(ColorsProfile* newProfile) { _targetProfile = Ref<ColorsProfile>(newProfile); }
