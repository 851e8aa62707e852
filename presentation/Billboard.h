#pragma once
#include "engine/scene/Behaviour.h"

// Keeps its object facing the camera's way (+z, up +y), whatever its parent does.
class Billboard : public Behaviour {
  CO_OBJECT(Billboard, Behaviour)
 public:
  void Update() override;

 private:
};
