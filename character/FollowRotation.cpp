/*
 * Copies the leader's rotation in LateUpdate and leaves the position alone; without a leader the
 * rotation stays as it is.
 */
#include "character/FollowRotation.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(FollowRotation, Behaviour) {}

void FollowRotation::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_followTransform", _followTransform);
}

void FollowRotation::LateUpdate() {
  if (const Transform* leader = _followTransform.get()) transform()->SetRotation(leader->rotation());
}
