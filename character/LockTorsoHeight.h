#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class AnimationMessageData;
class Rigidbody;

// Freezes the torso's height (or other axes) for a while.
class LockTorsoHeight : public Behaviour {
  CO_OBJECT(LockTorsoHeight, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  void LockForTime(float time);
  // Locks the position along each axis the data lists, for the data's time.
  void LockForTime(const AnimationMessageData& messageData);
  void Release();
  // Frees the torso in every axis for good.
  void ReleaseZLock();

  bool IsLocked() const { return _isLocked; }
  float LockedTime() const { return _lockedTime; }

  // Engine hooks.
 public:
  void Awake() override;
  void Update() override;

 private:
  Ref<Rigidbody> _rigidbody;
  float _lockedTime = 0.0f;
  bool _isLocked = false;
  bool _alwaysLockZ = true;
};
