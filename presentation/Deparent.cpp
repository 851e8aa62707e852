/*
 * Changes its object's place in the hierarchy once, in Start.
 */
#include "presentation/Deparent.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(Deparent, Behaviour) {}

void Deparent::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_deparentCompletely", _deparentCompletely);
  v.Field("_deparentTimes", _deparentTimes);
}

void Deparent::Start() {
  Transform* t = transform();
  if (_deparentCompletely) {
    t->SetParent(nullptr, true);
    return;
  }
  // Under A/B/C, two rounds move it from C to A. At the root, rounds left over do nothing.
  for (int i = 0; i < _deparentTimes; i++)
    if (Transform* parent = t->parent()) t->SetParent(parent->parent(), true);
}
