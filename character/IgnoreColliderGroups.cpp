/*
 * Sets collision on or off for the pairs drawn from two sets of colliders. The hooks, the member
 * overloads and the object overload all end in the static list overload, which hands the work to
 * MiscExtensions::IgnoreCollisions. The ignoring members take their direction from setToIgnore,
 * while the unignoring ones pass false.
 */
#include "character/IgnoreColliderGroups.h"

#include "core/extensions/MiscExtensionsPhysics.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(IgnoreColliderGroups, Behaviour) {}

void IgnoreColliderGroups::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("colliderGroup1", colliderGroup1);
  v.Field("colliderGroup2", colliderGroup2);
  v.Field("ignoreOnStart", ignoreOnStart);
  v.Field("ignoreOnAwake", ignoreOnAwake);
  v.Field("setToIgnore", setToIgnore);
}

void IgnoreColliderGroups::Awake() {
  if (ignoreOnAwake) IgnoreColliders();
}

void IgnoreColliderGroups::Start() {
  if (ignoreOnStart) IgnoreColliders();
}

// Two objects against three make six calls, each gathering its colliders afresh; an empty group
// makes none.
void IgnoreColliderGroups::SetGroups(bool ignore) {
  for (const Ref<GameObject>& a : colliderGroup1)
    for (const Ref<GameObject>& b : colliderGroup2) IgnoreColliders(a.get(), b.get(), ignore);
}

void IgnoreColliderGroups::IgnoreColliders() { SetGroups(setToIgnore); }
// Passes false whatever setToIgnore holds, so with that flag off both calls do the same thing.
void IgnoreColliderGroups::UnignoreColliders() { SetGroups(false); }

void IgnoreColliderGroups::IgnoreColliders(const std::vector<Collider*>& collidersToIgnore) {
  IgnoreColliders(GetComponentsInChildren<Collider>(true), collidersToIgnore, setToIgnore);
}

void IgnoreColliderGroups::UnignoreColliders(const std::vector<Collider*>& collidersToUnignore) {
  IgnoreColliders(GetComponentsInChildren<Collider>(true), collidersToUnignore, false);
}

void IgnoreColliderGroups::IgnoreColliders(const std::vector<Collider*>& group1, const std::vector<Collider*>& group2,
                                           bool ignore) {
  MiscExtensions::IgnoreCollisions(group1, group2, ignore);
}

void IgnoreColliderGroups::IgnoreColliders(GameObject* group1, GameObject* group2, bool ignore) {
  // An unset entry in either group skips just its own pairs, and the loop in SetGroups goes on
  // with the rest.
  if (!group1 || !group2) return;
  IgnoreColliders(group1->GetComponentsInChildren<Collider>(true), group2->GetComponentsInChildren<Collider>(true),
                  ignore);
}
