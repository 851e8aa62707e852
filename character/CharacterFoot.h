#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Rigidbody;

// A foot's ground contact, kept one physics step longer so a step's gap does not read as a fall;
// light props it stamps on fly off.
class CharacterFoot : public Behaviour {
  CO_OBJECT(CharacterFoot, Behaviour)
 public:
  // Contact in this or the previous physics step.
  bool IsOnGround() const { return _isOnGround || _wasOnGround; }
  bool RecentlyTouchedGround() const;

  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 protected:
  void Awake() override;

 private:
  bool _isOnGround = false;
  Vector3 _lastVelocity;
  Ref<Rigidbody> _rigidbody;
  Ref<CharacterMovement> _characterMovement;
  bool _wasOnGround = false;
  float lastOnGroundTime = 0.0f;

  void Touch(const Collision& collision);
};
