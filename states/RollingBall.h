#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class AnimationMessageData;
class CharacterMovement;
class Rigidbody;

// A ball-shaped body of the character that a roll animation pushes forward along the floor. It stays
// inactive between rolls.
class RollingBall : public Behaviour {
  CO_OBJECT(RollingBall, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  void BecomeBallForTime(AnimationMessageData* data);
  void Release();

  bool IsLocked() const { return _isLocked; }
  float LockedTime() const { return _lockedTime; }

  // Engine hooks.
 public:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void AttachToCharacter();

  Ref<Rigidbody> _rigidbody;
  float _lockedTime = 0.0f;
  bool _isLocked = false;
  float _targetXSpeed = 5.0f;
  float _targetAngularSpeed = 5.0f;
  Ref<CharacterMovement> _movement;
};
