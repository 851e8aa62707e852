/*
 * Tells a chair where to stand at this desk and which way to face; the transform is read anew on
 * each call, so moving the desk or its dummy takes effect at once.
 */
#include "building/OfficeTable.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(OfficeTable, Behaviour) {}

void OfficeTable::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_chairPositionDummy", _chairPositionDummy);
}

// Without a dummy the desk's own origin and forward stand in.
Vector3 OfficeTable::ChairPosition() const {
  const Transform* t = _chairPositionDummy ? _chairPositionDummy.get() : transform();
  return t->position();
}

Vector3 OfficeTable::ChairForward() const {
  const Transform* t = _chairPositionDummy ? _chairPositionDummy.get() : transform();
  return t->forward();
}
