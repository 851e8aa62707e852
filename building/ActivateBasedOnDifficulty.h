#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// Shows the variant of a piece of a floor that suits the career's difficulty; one start in three
// (by a total shared by every such piece) shows the variant of the level below.
class ActivateBasedOnDifficulty : public Behaviour {
  CO_OBJECT(ActivateBasedOnDifficulty, Behaviour)
 public:
  static void ResetStatics();
  static float AccumulatedChance() { return _accumulatedChance; }

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  friend class PropsTestAccess;
  float _chanceToLowerDifficulty = 0.334f;
  static inline float _accumulatedChance = 0.0f;
  Ref<GameObject> _difficulty0, _difficulty1, _difficulty2;
};
