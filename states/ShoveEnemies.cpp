/*
 * Helpers for pushing nearby enemies: one gathers their healths around a point, one gives a
 * torso's x, and one delivers the push as a hit.
 */
#include "states/ShoveEnemies.h"

#include <algorithm>

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

void FindEnemyHealthsNear(Vector3 point, float range, std::vector<Health*>& results) {
  results.clear();
  for (Collider* c : Physics::OverlapSphere(point, range, LayerMasks::Enemy, QueryTriggerInteraction::Ignore)) {
    // Climbs from the collider to the health that owns it; colliders of A, B and A again give A,
    // B.
    Health* h = c ? c->GetComponentInParent<Health>() : nullptr;
    if (h && std::find(results.begin(), results.end(), h) == results.end()) results.push_back(h);
  }
}

float TorsoCentreX(const Health& health) {
  const CharacterMovement* m = health.GetComponent<CharacterMovement>();
  if (m && m->Torso()) return m->Torso()->worldCenterOfMass().x;
  return health.transform()->position().x;
}

void ShoveWithForce(CharacterMovement& shover, Health& health, Vector3 point, Vector3 velocity, float explosionForce) {
  // Zero damage, so the hit carries only its velocity and explosion force through the usual damage
  // call.
  Damage shove(shover.GetUnit(), 0.0f, DamageType::Force, nullptr, point, velocity, nullptr, explosionForce, nullptr);
  health.TakeDamage(shove);
}
