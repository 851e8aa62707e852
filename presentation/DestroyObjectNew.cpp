/*
 * Start launches a routine that waits `time` seconds and then calls DestroyObj, which other code
 * can also call directly to skip the wait.
 */
#include "presentation/DestroyObjectNew.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(DestroyObjectNew, Behaviour) {}

void DestroyObjectNew::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("time", time);
}

void DestroyObjectNew::Start() { Routines::Start(DestroyLater(), this); }

Routine DestroyObjectNew::DestroyLater() {
  co_yield WaitForSeconds{time};
  DestroyObj();
}

void DestroyObjectNew::DestroyObj() { Object::Destroy(gameObject()); }
