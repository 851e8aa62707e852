/*
 * Registers the singleton and lists its chair reference as a field.
 */
#include "building/ChairManager.h"

#include "building/OfficeChair.h"
#include "engine/base/FieldVisitor.h"

CO_REGISTER(ChairManager, SingletonBehaviour<ChairManager>) {}

void ChairManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("officeChair", officeChair);
}
