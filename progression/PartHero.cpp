/*
 * Visits a hero's part slots by walking kBodyPartNames and BodyParts in step, which ties each name
 * to its slot.
 */
#include "progression/PartHero.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

void PartInfo::Fields(FieldVisitor& v) {
  v.Field("meshFilter", meshFilter);
  v.Field("meshRenderer", meshRenderer);
}

void PartHero::Fields(FieldVisitor& v) {
  const auto parts = BodyParts(*this);
  for (size_t i = 0; i < parts.size(); ++i) v.Field(kBodyPartNames[i], *parts[i]);
  // The cloak is not among the eight shared parts, so the loop misses it.
  v.Field("cloak", cloak);
  v.Field("Tie", Tie);
}
