#include "building/CustomGameFloor.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(CustomGameFloor, Behaviour) {}

void CustomGameFloor::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_hideLadders", _hideLadders);
}
