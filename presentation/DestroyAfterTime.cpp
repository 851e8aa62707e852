/*
 * Takes each frame's time off the remaining lifetime and destroys the object once none is left.
 */
#include "presentation/DestroyAfterTime.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(DestroyAfterTime, Behaviour) {}

void DestroyAfterTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("time", time);
}

void DestroyAfterTime::Update() {
  time -= Time::deltaTime();
  if (time <= 0.0f) Object::Destroy(gameObject());
}
