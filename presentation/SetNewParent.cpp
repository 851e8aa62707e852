/*
 * Moves the object under the same parent at up to two moments, chosen by two flags.
 */
#include "presentation/SetNewParent.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(SetNewParent, Behaviour) {}

void SetNewParent::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_newParent", _newParent);
  v.Field("_onAwake", _onAwake);
  v.Field("_onStart", _onStart);
}

void SetNewParent::Awake() {
  if (_onAwake) transform()->SetParent(_newParent.get(), true);
}

void SetNewParent::Start() {
  // With both flags set, this puts the object back if something moved it after Awake.
  if (_onStart) transform()->SetParent(_newParent.get(), true);
}
