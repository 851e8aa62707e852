#pragma once
#include <vector>

#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Health;
class Unit;

// A short-lived slash: at its first frame it hits every character of another faction within
// `_range` once, knocking it toward the slash's facing (its x scale), then goes away after `_life`.
class DamageSlash : public Behaviour {
  CO_OBJECT(DamageSlash, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Setup(Unit* unit);

  void Start() override;
  void Update() override;

 private:
  float _range = 1.0f;
  float _damage = 1.0f;
  float _knockForce = 5.0f;
  float _explosionForce = 2.0f;
  FactionType _faction = FactionType::Neutral;
  Ref<Unit> _unit;
  float _life = 0.4f;
};
