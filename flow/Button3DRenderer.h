#pragma once
#include "engine/scene/Behaviour.h"

// The 3-D button's companion on its meshes; it does nothing of its own.
class Button3DRenderer : public Behaviour {
  CO_OBJECT(Button3DRenderer, Behaviour)
};
