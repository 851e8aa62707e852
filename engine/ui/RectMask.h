#pragma once
#include "engine/scene/Behaviour.h"

// Clips the drawing and the pointer hits of everything below it to its rectangle (scroll views).
class RectMask : public Behaviour {
  CO_OBJECT(RectMask, Behaviour)
 protected:
  void Awake() override;
};
