/*
 * A lock freezes position axes on the body and starts a countdown, which Update runs down until it
 * calls Release. Both the countdown and the locked flag are shared by the two LockForTime forms,
 * so a new lock replaces the time left instead of adding to it.
 */
#include "character/LockTorsoHeight.h"

#include "combat/AnimationMessageData.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/time/Time.h"

CO_REGISTER(LockTorsoHeight, Behaviour) {}

void LockTorsoHeight::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_alwaysLockZ", _alwaysLockZ);
}

void LockTorsoHeight::Awake() { _rigidbody = GetComponent<Rigidbody>(); }

void LockTorsoHeight::LockForTime(float time) {
  _lockedTime = time;
  _isLocked = true;
  if (Rigidbody* rb = _rigidbody.get()) rb->SetConstraint(RigidbodyConstraints::FreezePositionY, true);
}

void LockTorsoHeight::LockForTime(const AnimationMessageData& messageData) {
  _isLocked = true;
  _lockedTime = messageData.time;
  Rigidbody* rb = _rigidbody.get();
  if (!rb) return;
  // Axes are only added here: one frozen by an earlier lock stays frozen until Release.
  for (SnapAxis axis : messageData.snapAxises) {
    if (axis == SnapAxis::X) rb->SetConstraint(RigidbodyConstraints::FreezePositionX, true);
    else if (axis == SnapAxis::Y) rb->SetConstraint(RigidbodyConstraints::FreezePositionY, true);
    else if (axis == SnapAxis::Z) rb->SetConstraint(RigidbodyConstraints::FreezePositionZ, true);
  }
}

void LockTorsoHeight::Update() {
  // A lock of no time is not ended by the countdown: it lasts until Release.
  if (_lockedTime <= 0) return;
  _lockedTime -= Time::deltaTime();
  if (_lockedTime <= 0) Release();
}

void LockTorsoHeight::Release() {
  // Without a lock the body's constraints must stay as they are, since the call below replaces the
  // whole set.
  if (!_isLocked) return;
  _lockedTime = 0;
  _isLocked = false;
  if (Rigidbody* rb = _rigidbody.get())
    rb->SetConstraints(_alwaysLockZ ? RigidbodyConstraints::FreezePositionZ : RigidbodyConstraints::None);
}

void LockTorsoHeight::ReleaseZLock() {
  // Cleared first so that a lock still counting down also ends with no axis frozen.
  _alwaysLockZ = false;
  if (Rigidbody* rb = _rigidbody.get()) rb->SetConstraints(RigidbodyConstraints::None);
}
