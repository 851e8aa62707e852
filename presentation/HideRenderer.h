#pragma once
#include "engine/scene/Behaviour.h"

// Switches its object's renderer off at the first frame.
class HideRenderer : public Behaviour {
  CO_OBJECT(HideRenderer, Behaviour)
 public:
  void Start() override;

 private:
};
