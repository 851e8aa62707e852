/*
 * Sets the body's centre of mass on its first update and then disables itself, so later moves of
 * the marker transform change nothing. A marker wins over the authored point and is converted from
 * world to local space.
 */
#include "character/SetCenterOfMass.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"

CO_REGISTER(SetCenterOfMass, Behaviour) {}

void SetCenterOfMass::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_localCenterOfMass", _localCenterOfMass);
  v.Field("_centerOfMassTransform", _centerOfMassTransform);
}

void SetCenterOfMass::Update() {
  if (!_hasNotSetCenter) return;
  if (Rigidbody* rb = GetComponent<Rigidbody>()) {
    const Transform* at = _centerOfMassTransform.get();
    rb->SetCenterOfMass(at ? transform()->InverseTransformPoint(at->position()) : _localCenterOfMass);
  }
  SetEnabled(false);
}
