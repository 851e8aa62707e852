#include "flow/PauseMenuContoller.h"

CO_REGISTER(PauseMenuContoller, Behaviour) {}
