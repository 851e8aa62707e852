#pragma once
#include "engine/scene/Behaviour.h"

// Marks an enemy that a pacifist hero walked past, with what the hero gained for it, so that
// coming back to its floor takes the gain back.
class SkippedEnemy : public Behaviour {
  CO_OBJECT(SkippedEnemy, Behaviour)
 public:
  float healthGained = 0.0f;
  int xpGained = 0;

  void Fields(FieldVisitor& v) override;
};
