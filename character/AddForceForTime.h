#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Rigidbody;

// Pushes its body part every physics step for a while, then removes itself.
class AddForceForTime : public Behaviour {
  CO_OBJECT(AddForceForTime, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // A new push at `offset` (local to the body), beside any push already there.
  static AddForceForTime* AddForce(GameObject* target, Vector3 force, Vector3 offset, float time,
                                   bool useVelocityChange);
  // A push at the centre of mass; a body already being pushed keeps its push and this one is dropped
  // (the existing push is returned).
  static AddForceForTime* AddForce(GameObject* target, Vector3 force, float time, bool useVelocityChange);

  // Force per second, its seconds and the wait before it starts.
  Vector3 Force() const { return force; }
  float Time() const { return time; }
  void SetDelay(float seconds) { delay = seconds; }

  void SetLocalOffset(Vector3 pos) {
    _localOffset = pos;
    _useLocalOffset = true;
  }
  void SetLocalDirection() { _useLocalDirection = true; }

  // Engine hooks.
 public:
  void Awake() override;
  void FixedUpdate() override;

 private:
  // Force per second: the impulse per step is force x dt.
  Vector3 force;
  float time = 0.3f;
  float delay = 0.0f;
  Ref<Rigidbody> _body;
  Vector3 _localOffset;
  bool _useLocalOffset = false;
  bool _useVelocityChange = false;
  bool _useLocalDirection = false;
};
