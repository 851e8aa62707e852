#include "engine/audio/AudioFilter.h"

CO_REGISTER(AudioFilter, Behaviour) {}
