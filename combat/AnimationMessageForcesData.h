#pragma once
#include "engine/assets/ScriptableObject.h"
#include "engine/base/FieldVisitor.h"

// Strength multipliers an animation event hands the body. Only the arms' multiplier is applied;
// the other three are kept because the assets carry them.
class AnimationMessageForcesData : public ScriptableObject {
  CO_OBJECT(AnimationMessageForcesData, ScriptableObject)
 public:
  float legForcesM = 1.0f;
  float armsForcesM = 1.0f;
  float facingForcesM = 1.0f;
  float uprightForcesM = 1.0f;

  void Fields(FieldVisitor& v) override;
};
