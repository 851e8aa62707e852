#pragma once
#include "engine/scene/Behaviour.h"

// Gives its object a random turn about y (up to 300 degrees) and a tilt of up to 30 degrees
// about z at creation.
class RandomRotation : public Behaviour {
  CO_OBJECT(RandomRotation, Behaviour)
 public:
  void Awake() override;

 private:
};
