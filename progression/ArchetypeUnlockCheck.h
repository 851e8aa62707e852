#pragma once
#include "engine/scene/Behaviour.h"

// Unlocks, when its scene opens, every archetype the career has earned.
class ArchetypeUnlockCheck : public Behaviour {
  CO_OBJECT(ArchetypeUnlockCheck, Behaviour)
 public:
  void Start() override;
};
