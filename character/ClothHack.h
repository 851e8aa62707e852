#pragma once
#include "engine/scene/Behaviour.h"

// Pins a cloth at its first frame: of the cloth on the same object, vertices 0, 1, 4 and 5
// follow the skin exactly and every other vertex may swing up to 0.8 from it.
class ClothHack : public Behaviour {
  CO_OBJECT(ClothHack, Behaviour)
 public:
  static constexpr float kFreeDistance = 0.8f;

  void Start() override;
};
