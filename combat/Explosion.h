#pragma once
#include <vector>

#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class CharacterMovement;
class Collider;
class DamageData;
class EffectSoundBank;
class GlassShatter;
class Health;
class Light;
class Rigidbody;
class Transform;
class Unit;

// A blast: once set up for a causing character it damages the characters of other factions inside
// `_range`, knocks them and every loose body inside `_knockRange`, flashes its light and goes away
// after `_totalTime`. The Ground layer shields characters from it.
class Explosion : public Behaviour {
  CO_OBJECT(Explosion, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void Setup(CharacterMovement* character);
  void DealDamageToAll(const std::vector<Collider*>& colliders, DamageData* damage);
  void TryDealDamage(Health* health, DamageData* damage);
  void TryDealDamage(Rigidbody* body, DamageData* damage);
  void DamagePane(GlassShatter* pane, DamageData* damage);
  void Die();
  // The kinds of the hit within range and of the knock beyond it.
  void SetDamage(DamageData* damage);
  void SetKnockDamage(DamageData* damage);

 private:
  Routine LightRoutine();
  Routine DieAfter(float seconds);
  bool HasHit(const Health* h) const;
  bool HasHit(const Rigidbody* b) const;
  // Whether a Ground-layer collider lies between `from` and `to`.
  static bool IsBlocked(Vector3 from, Vector3 to);
  int PlayerNumber(const DamageData* kind) const;
  float OwnerBonus() const;

  Ref<DamageData> _damage;
  float _range = 3.0f;
  float _knockRange = 5.0f;
  Ref<DamageData> _knockDamage;
  Ref<EffectSoundBank> _explosionSound;
  Ref<EffectSoundBank> _bodyImpactSound;
  FactionType _faction = FactionType::None;
  Ref<Unit> _unit;
  std::vector<Ref<Health>> _alreadyHitHealths;
  std::vector<Ref<Rigidbody>> _alreadyHitBodies;
  Ref<Light> _explosionLight;
  float _totalTime = 1.0f;
  Ref<Transform> _particles;
};
