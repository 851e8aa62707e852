#pragma once
#include "combat/DamageType.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"

class DamageData;
class Rigidbody;
class Unit;

// One hit, made by the dealer for one call of Health::TakeDamage, which may rewrite the amount,
// the type and the knock velocity. A negative amount heals.
class Damage {
 public:
  // No hit, heal or hit-point total goes beyond this either way: past it an amount is a fault in
  // the data, and within it every amount converts to a whole number safely.
  static constexpr float kMaxAmount = 1000000.0f;

  Damage(Unit* owner, float damageAmount, DamageType damageType);
  Damage(Unit* owner, float damageAmount, DamageType damageType, Rigidbody* damagedRigidbody, Vector3 damagePoint,
         Vector3 damageVelocity, Rigidbody* damagingRigidbody, float explosionForce, DamageData* data);

  Ref<Unit> owner;
  float damageAmount = 0.0f;
  DamageType damageType = DamageType::None;
  Ref<Rigidbody> damagedRigidbody;
  Vector3 damagePoint;
  Vector3 damageVelocity;
  Ref<Rigidbody> damagingRigidbody;
  float explosionForce = 0.0f;
  Ref<DamageData> data;
};
