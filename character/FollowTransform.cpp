/*
 * Moves this object onto its leader in LateUpdate, with rotation as an option; without a leader it
 * stays where it is.
 */
#include "character/FollowTransform.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(FollowTransform, Behaviour) {}

void FollowTransform::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_followTransform", _followTransform);
  v.Field("_followRotation", _followRotation);
  v.Field("_fixedUpdate", _fixedUpdate);
  v.Field("_lateUpdate", _lateUpdate);
  v.Field("_destroyAfterTimeIfNoFollowing", _destroyAfterTimeIfNoFollowing);
}

// A new leader takes effect at the next LateUpdate; null ends the following and leaves the object
// at its last position.
void FollowTransform::SetupFollowTransform(Transform* t) { _followTransform = Ref<Transform>(t); }

void FollowTransform::LateUpdate() {
  const Transform* leader = _followTransform.get();
  if (!leader) return;
  transform()->SetPosition(leader->position());
  if (_followRotation) transform()->SetRotation(leader->rotation());
}
