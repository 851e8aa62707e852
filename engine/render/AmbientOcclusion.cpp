/*
 * Registers the ambient occlusion component and passes its settings to a field visitor after those
 * of Behaviour.
 */
#include "engine/render/AmbientOcclusion.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(AmbientOcclusion, Behaviour) {}

void AmbientOcclusion::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("intensity", intensity);
  v.Field("exponent", exponent);
  v.Field("bias", bias);
  v.Field("offset", offset);
  v.Field("bleed", bleed);
}
