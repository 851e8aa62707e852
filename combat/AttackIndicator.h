#pragma once
#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

class CollisionDamager;
class SpriteRenderer;
class TrailRenderer;
class Unit;

// A mark in the attacker's faction colour that follows an armed fist, foot or head, so the coming
// hit can be read. The plain trail is on the indicator itself, the smooth trail on a child.
class AttackIndicator : public Behaviour {
  CO_OBJECT(AttackIndicator, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Setup(CollisionDamager* damager, Unit* unit, float life);
  void Appear();
  void CalculatePosition();
  Color HeroColor() const { return _heroColor; }
  Color EnemyColor() const { return _enemyColor; }

  void Update() override;
  void LateUpdate() override;

 private:
  Color _heroColor = Color::white;
  Color _enemyColor = Color::red;
  float _life = 1.0f;
  float _startLife = 1.0f;
  FactionType _faction = FactionType::Neutral;
  Ref<Unit> _unit;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<TrailRenderer> _trailRenderer;
  Ref<CollisionDamager> _damager;
  Ref<TrailRenderer> _smoothTrail;
};
