/*
 * Visits a look's parts under the same names and in the same order as a hero's slots.
 */
#include "progression/PartHeroItem.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "progression/OfficeArchitype.h"
#include "progression/PartHero.h"

CO_REGISTER(PartHeroItem, ScriptableObject) {}

void PartInfoItem::Fields(FieldVisitor& v) {
  v.Field("mesh", mesh);
  v.Field("material", material);
}

void PartHeroItem::Fields(FieldVisitor& v) {
  Super::Fields(v);
  // BodyParts returns pointers to this object's members, so the visitor reaches the members
  // themselves and not copies.
  const auto parts = BodyParts(*this);
  for (size_t i = 0; i < parts.size(); ++i) v.Field(kBodyPartNames[i], *parts[i]);
  v.Field("materialDefault", materialDefault);
  v.Field("officeArchitype", officeArchitype);
}
