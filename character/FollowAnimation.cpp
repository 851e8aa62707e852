/*
 * Turns the pose of a skeleton bone into a target for this part's joint. Awake finds the bone by
 * this object's name and records its local rotation as the reference; FixedUpdate then writes the
 * turn away from that reference into the joint each step. SnapToRotation writes the same target
 * but also moves the transform itself. Both do nothing without a joint or a bone.
 */
#include "character/FollowAnimation.h"

#include <vector>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObjectQueries.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(FollowAnimation, Behaviour) {}

namespace {
// Depth first, each child tested before its own children.
Transform* FindBone(Transform* root, const std::string& name) {
  // The root itself is not tested, and among bones of the same name the first one met wins.
  for (int i = 0; i < root->childCount(); i++) {
    Transform* c = root->GetChild(i);
    if (c->gameObject()->name() == name) return c;
    if (Transform* found = FindBone(c, name)) return found;
  }
  return nullptr;
}
}  // namespace

void FollowAnimation::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("followDummy", followDummy);
  v.Field("_totalFollow", _totalFollow);
}

void FollowAnimation::Awake() {
  if (Transform* dummy = followDummy.get()) followJoint = FindBone(dummy, gameObject()->name());
  // The bone's pose at this moment becomes the zero of the drive, so the skeleton should not have
  // been animated away from its rest pose yet.
  if (Transform* bone = followJoint.get()) originalRotation = bone->localRotation();
  joint = GetComponent<ConfigurableJoint>();
  rigidbody = GetComponent<Rigidbody>();
}

Quaternion FollowAnimation::TargetRotation() const {
  Transform* bone = followJoint.get();
  if (!bone) return Quaternion::identity;
  // A bone still at its reference gives identity. From an identity reference, a bone turned 30
  // degrees about an axis gives 30 degrees the other way.
  return Quaternion::Inverse(bone->localRotation()) * originalRotation;
}

void FollowAnimation::FixedUpdate() {
  ConfigurableJoint* j = joint.get();
  if (!j || !followJoint) return;
  j->targetRotation = TargetRotation();
}

void FollowAnimation::SnapToRotation() {
  ConfigurableJoint* j = joint.get();
  Transform* bone = followJoint.get();
  if (!j || !bone) return;
  j->targetRotation = TargetRotation();
  Rigidbody* connected = j->connectedBody();
  // A joint without a connected body has its target set, but the part is not moved.
  if (!connected) return;
  Transform* t = transform();
  Transform* ct = connected->transform();
  // The world-space gap between the joint's two anchor points; moving by it brings them together.
  const Vector3 meet = ct->TransformPoint(j->connectedAnchor()) - t->TransformPoint(j->anchor());
  t->SetPosition(t->position() + meet);
  // The bone's local rotation, taken relative to the connected body.
  Transform* parent = t->parent();
  const int sibling = t->GetSiblingIndex();
  // Borrowing the connected body as parent makes the local rotation below relative to it. Both
  // parent changes keep the world pose, and the sibling index is put back because reparenting
  // would lose the part's place in the order.
  t->SetParent(ct, true);
  t->SetLocalRotation(bone->localRotation());
  t->SetParent(parent, true);
  t->SetSiblingIndex(sibling);
}
