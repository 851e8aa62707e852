#include "combat/ComboManager.h"

CO_REGISTER(ComboManager, SingletonBehaviour<ComboManager>) {}
