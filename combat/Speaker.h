#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;
class Transform;

// A loudspeaker prop: its cone pulses and the box hops to the beat.
class Speaker : public Behaviour {
  CO_OBJECT(Speaker, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  float NextBounce() const { return _nextBounce; }

  void Awake() override;
  void Update() override;

 private:
  Ref<Transform> _speaker;
  float _amplitude = 0.075f;
  float _speed = 8.0f;
  float _bounceForce = 5.0f;
  Ref<Rigidbody> _rigidbody;
  float _nextBounce = 0.0f;
};
