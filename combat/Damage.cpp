/*
 * Builds a hit in two ways: the short form leaves bodies, point, velocity, force and data at their
 * member defaults, and the long form sets every field.
 */
#include "combat/Damage.h"

#include "character/Unit.h"
#include "combat/DamageData.h"
#include "engine/physics/Rigidbody.h"

Damage::Damage(Unit* owner, float damageAmount, DamageType damageType)
    : owner(owner), damageAmount(damageAmount), damageType(damageType) {}

// Both bodies and `data` may be null; an area hit, for example, names no single struck body.
Damage::Damage(Unit* owner, float damageAmount, DamageType damageType, Rigidbody* damagedRigidbody, Vector3 damagePoint,
               Vector3 damageVelocity, Rigidbody* damagingRigidbody, float explosionForce, DamageData* data)
    : owner(owner),
      damageAmount(damageAmount),
      damageType(damageType),
      damagedRigidbody(damagedRigidbody),
      damagePoint(damagePoint),
      damageVelocity(damageVelocity),
      damagingRigidbody(damagingRigidbody),
      explosionForce(explosionForce),
      data(data) {}
