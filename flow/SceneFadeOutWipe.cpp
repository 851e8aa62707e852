#include "flow/SceneFadeOutWipe.h"

CO_REGISTER(SceneFadeOutWipe, SingletonBehaviour<SceneFadeOutWipe>) {}

void SceneFadeOutWipe::FadeOut(Transform*) {}
