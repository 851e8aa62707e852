/*
 * Switches off collision between one collider of this object and whatever an oriented box query
 * finds, first in Awake and then in physics steps until ignoreTime is spent. Nothing here restores
 * a pair that has left the box.
 */
#include "character/IgnoreOverlappingColliders.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(IgnoreOverlappingColliders, Behaviour) {}

void IgnoreOverlappingColliders::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("ignoreTime", ignoreTime);
  v.Field("ignoreSize", ignoreSize);
}

void IgnoreOverlappingColliders::Awake() {
  thisCollider = GetComponentInChildren<Collider>();
  thisBoxCollider = GetComponentInChildren<BoxCollider>();
  IgnoreOverlaps();
}

void IgnoreOverlappingColliders::FixedUpdate() {
  if (ignoreTime <= 0.0f) return;
  ignoreTime -= Time::fixedDeltaTime();
  IgnoreOverlaps();
}

void IgnoreOverlappingColliders::IgnoreOverlaps() {
  if (!thisCollider) return;
  const Vector3 size = thisBoxCollider ? thisBoxCollider->size() : transform()->lossyScale();
  // The query takes half sizes: a box 2 wide gives 2 * 1.08 * 0.5 = 1.08 to each side, 8% more
  // than its own half width.
  const Vector3 halfExtents = size * ignoreSize * 0.5f;
  for (Collider* other : Physics::OverlapBox(transform()->position(), halfExtents, transform()->rotation()))
    if (other != thisCollider.get()) Physics::IgnoreCollision(thisCollider.get(), other, true);
}
