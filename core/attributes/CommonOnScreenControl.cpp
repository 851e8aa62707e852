/*
 * Registers the component with Behaviour as its base, nothing more.
 */
#include "core/attributes/CommonOnScreenControl.h"

CO_REGISTER(CommonOnScreenControl, Behaviour) {}
