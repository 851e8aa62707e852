/*
 * Registers the multiplier asset and exposes its four values by name to the field visitor.
 */
#include "combat/AnimationMessageForcesData.h"

CO_REGISTER(AnimationMessageForcesData, ScriptableObject) {}

void AnimationMessageForcesData::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("legForcesM", legForcesM);
  v.Field("armsForcesM", armsForcesM);
  v.Field("facingForcesM", facingForcesM);
  v.Field("uprightForcesM", uprightForcesM);
}
