/*
 * Registers ContactRecorder as a Behaviour, outside the header that tests include.
 */
#include "engine/PhysicsTestSupport.h"

CO_REGISTER(ContactRecorder, Behaviour) {}
