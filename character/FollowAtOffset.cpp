/*
 * Places this object at its leader's position plus an offset, with the leader's rotation, in
 * LateUpdate. Awake settles both inputs: a leader from the template wins over the search by name,
 * and sameOffsetAs replaces the object's own offset. Without a leader the object stays put and
 * logs a message each frame.
 */
#include "character/FollowAtOffset.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(FollowAtOffset, Behaviour) {}

void FollowAtOffset::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("offset", offset);
  v.Field("sameOffsetAs", sameOffsetAs);
  v.Field("followDummy", followDummy);
  v.Field("followTransform", followTransform);
}

// Stores the root only. The search runs in Awake, so a root set later finds no leader.
void FollowAtOffset::SetFollowDummy(Transform* dummy) { followDummy = Ref<Transform>(dummy); }

namespace {
// Depth first, each child before its own children.
Transform* FindNamed(const Transform* under, const std::string& name) {
  for (int i = 0; i < under->childCount(); i++) {
    Transform* child = under->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    if (Transform* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

void FollowAtOffset::Awake() {
  if (!followTransform && followDummy)
    followTransform = Ref<Transform>(FindNamed(followDummy.get(), gameObject()->name()));
  // Copied once; a later change to the other offset does not reach this one.
  if (sameOffsetAs) offset = sameOffsetAs->offset;
}

void FollowAtOffset::LateUpdate() {
  const Transform* leader = followTransform.get();
  if (!leader) {
    Debug::LogDebug(" no followTransform " + gameObject()->name(), this);
    return;
  }
  // The offset is not turned with the leader: a leader at (2, 1, 0) with offset (1, 0, 0) gives
  // (3, 1, 0) whichever way it faces.
  transform()->SetPositionAndRotation(leader->position() + offset, leader->rotation());
}
