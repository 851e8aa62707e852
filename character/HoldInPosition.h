#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Pins its body where it stood at its first frame for `_holdTime` seconds, then lets it go.
class HoldInPosition : public Behaviour {
  CO_OBJECT(HoldInPosition, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void SetHoldTime(float seconds) { _holdTime = seconds; }
  void Start() override;
  void FixedUpdate() override;

 private:
  Ref<Rigidbody> _rigidbody;
  float _holdTime = 2.0f;
  Vector3 _startPosition;
  Quaternion _startRotation = Quaternion::identity;
};
