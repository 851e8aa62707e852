/*
 * Exposes the list of looks as a field and adds no behaviour of its own.
 */
#include "progression/PartItemManager.h"

#include "engine/base/FieldVisitor.h"
#include "progression/PartHeroItem.h"

CO_REGISTER(PartItemManager, SingletonBehaviour<PartItemManager>) {}

void PartItemManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("listPartHeroItem", listPartHeroItem);
}
