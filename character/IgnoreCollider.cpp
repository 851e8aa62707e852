/*
 * Gathers the colliders under this object and hands them, with a second set, to
 * IgnoreColliderGroups for the switching. The overloads without arguments work against
 * colliderParentToIgnore and do nothing while it is unset; those taking a list leave the
 * remembered colliders alone.
 */
#include "character/IgnoreCollider.h"

#include "character/IgnoreColliderGroups.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(IgnoreCollider, Behaviour) {}

void IgnoreCollider::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("colliderParentToIgnore", colliderParentToIgnore);
  v.Field("ignoreOnStart", ignoreOnStart);
  v.Field("ignoreOnAwake", ignoreOnAwake);
  v.Field("ignoreOnUpdate", ignoreOnUpdate);
  v.Field("ignoreCollidersOn", ignoreCollidersOn);
}

void IgnoreCollider::Awake() {
  if (ignoreOnAwake) IgnoreColliders();
}

void IgnoreCollider::Start() {
  if (ignoreOnStart) IgnoreColliders();
}

void IgnoreCollider::Update() {
  if (ignoreOnUpdate) IgnoreColliders();
}

void IgnoreCollider::IgnoreColliders() {
  if (!colliderParentToIgnore) return;
  const std::vector<Collider*> own = GetComponentsInChildren<Collider>(true);
  // Remembering the set lets UnignoreColliders restore these same colliders even if some have
  // since moved out from under this object. A repeated call replaces the list.
  ignoredColliders.assign(own.begin(), own.end());
  _gathered = true;
  IgnoreColliderGroups::IgnoreColliders(own, colliderParentToIgnore->GetComponentsInChildren<Collider>(true),
                                        ignoreCollidersOn);
}

void IgnoreCollider::IgnoreColliders(const std::vector<Collider*>& collidersToIgnore) {
  // Passes true outright, so ignoreCollidersOn has no say here.
  IgnoreColliderGroups::IgnoreColliders(GetComponentsInChildren<Collider>(true), collidersToIgnore, true);
}

void IgnoreCollider::UnignoreColliders() {
  if (!colliderParentToIgnore) return;
  std::vector<Collider*> own;
  // The flag tells a gathered but empty list from one never gathered; only the latter falls back
  // to the present children.
  if (_gathered) {
    for (const Ref<Collider>& c : ignoredColliders)
      if (c) own.push_back(c.get());
  } else {
    own = GetComponentsInChildren<Collider>(true);
  }
  IgnoreColliderGroups::IgnoreColliders(own, colliderParentToIgnore->GetComponentsInChildren<Collider>(true), false);
}

void IgnoreCollider::UnignoreColliders(const std::vector<Collider*>& collidersToUnignore) {
  IgnoreColliderGroups::IgnoreColliders(GetComponentsInChildren<Collider>(true), collidersToUnignore, false);
}
