#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Unit;

// Hurts a character that lands after a fall from more than maxFallHeight.
class FallingDamager : public Behaviour {
  CO_OBJECT(FallingDamager, Behaviour)
 public:
  float maxFallHeight = 5.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  float _lastGroundHeight = 0.0f;
  Ref<CharacterMovement> _movement;
  Ref<Unit> _unit;
  float _startTime = 0.0f;
  float _upwardKnockForceM = 1.0f;
};
