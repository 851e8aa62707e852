/*
 * Copies the leader's transform while the leader exists, and can count down to its own removal
 * once it does not.
 */
#include "character/FollowRigidbody.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(FollowRigidbody, Behaviour) {}

void FollowRigidbody::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_followBody", _followBody);
  v.Field("_destroyIfFollowerDestroyed", _destroyIfFollowerDestroyed);
  v.Field("delay", delay);
}

void FollowRigidbody::SetFollowBody(Rigidbody* body) { _followBody = Ref<Rigidbody>(body); }

void FollowRigidbody::LateUpdate() {
  if (const Rigidbody* leader = _followBody.get()) {
    const Transform* t = leader->transform();
    transform()->SetRotation(t->rotation());
    transform()->SetPosition(t->position());
    return;
  }
  if (!_destroyIfFollowerDestroyed || gameObject()->IsDestroyRequested()) return;
  // Runs down only in frames without a leader and is not refilled by a new one. A leader that was
  // never set counts as gone too.
  delay -= Time::deltaTime();
  if (delay <= 0) Destroy(gameObject());
}
