#include "support/PhysicsTest.h"

CO_REGISTER(ContactRecorder, Behaviour) {}
