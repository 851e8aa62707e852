#pragma once
#include "engine/scene/Behaviour.h"

// Raises a character's maximum health at the career's higher difficulty levels.
class AdjustHealthBasedOnDifficulty : public Behaviour {
  CO_OBJECT(AdjustHealthBasedOnDifficulty, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  float healthMultiplerAtDifficultyOne = 1.3f;
  float healthMultiplerAtDifficultyTwo = 1.6f;
};
