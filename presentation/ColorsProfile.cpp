#include "presentation/ColorsProfile.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(ColorsProfile, ScriptableObject) {}

void ColorsProfile::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("skyColor", skyColor);
  v.Field("lightColor", lightColor);
  v.Field("fogColor", fogColor);
}
