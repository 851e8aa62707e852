#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Collider;
class ConfigurableJoint;
class EffectSoundBank;
class Rigidbody;
class Transform;
class Unit;

// A hand that holds on to a hostile body within reach of its grab point for its grab time. The
// driver sets the time and lets go; the joint that holds removes itself when the time runs out.
class HandGrabber : public Behaviour {
  CO_OBJECT(HandGrabber, Behaviour)
 public:
  // Reach of the grab point.
  static constexpr float kGrabRadius = 0.15f;

  void Fields(FieldVisitor& v) override;
  bool HasGrabbed() const { return static_cast<bool>(_grabJoint); }
  bool CanBeBroken() const { return _canBeBroken; }
  void SetCanBeBroken(bool on) { _canBeBroken = on; }
  // The stun a grabbed fighter takes.
  void SetStunTime(float time) { _stunTime = time; }
  float GrabTime() const { return _grabTime; }
  void TryGrab(float time) { _grabTime = time; }
  void Release();

  void Start() override;
  void FixedUpdate() override;

 private:
  Ref<ConfigurableJoint> _grabJoint;
  float _grabTime = 0.0f;
  Ref<Unit> _unit;
  Ref<Transform> _grabDummy;
  Ref<EffectSoundBank> _grabSound;
  bool _canBeBroken = true;
  float _stunTime = 0.0f;
  // Reused by the search in every step.
  std::vector<Collider*> _hits;

  Transform* GrabPoint();
  void Search();
  void Grab(Rigidbody* body, Vector3 point);
};
