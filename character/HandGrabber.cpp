#include "character/HandGrabber.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(HandGrabber, Behaviour) {}

void HandGrabber::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_canBeBroken", _canBeBroken);
}
