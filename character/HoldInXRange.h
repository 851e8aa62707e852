#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Health;
class Rigidbody;

// Pushes its body back between `_minX` and `_maxX` each frame unless it is already heading back;
// a body thrown past a break line, or whose health has run out, is let go for good.
class HoldInXRange : public Behaviour {
  CO_OBJECT(HoldInXRange, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float _minX = -6.5f;
  float _maxX = 6.5f;
  float _force = 70.0f;
  float _breakMinX = -10.0f;
  float _breakMaxX = 10.0f;
  Ref<Rigidbody> _rigidbody;
  Ref<Health> _health;
};
