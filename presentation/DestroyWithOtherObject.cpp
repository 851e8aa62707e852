/*
 * Checks the watched object each frame; one given in `_setOtherObject` takes its place in Awake.
 */
#include "presentation/DestroyWithOtherObject.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(DestroyWithOtherObject, Behaviour) {}

void DestroyWithOtherObject::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_otherObject", _otherObject);
  v.Field("_setOtherObject", _setOtherObject);
}

void DestroyWithOtherObject::Awake() {
  if (_setOtherObject) _otherObject = _setOtherObject;
}

void DestroyWithOtherObject::Update() {
  const GameObject* other = _otherObject.get();
  // Also true if no object was ever set, so the owner then goes at its first Update.
  if (!other || !other->activeSelf()) Object::Destroy(gameObject());
}
