/*
 * Registers the component with the engine and adds no behaviour.
 */
#include "flow/Button3DRenderer.h"

CO_REGISTER(Button3DRenderer, Behaviour) {}
