/*
 * Holds the stateless helpers of a slam; the caller owns the timer and the list of bodies that
 * they update. Ready gates the slam, Knock sends one victim a hit through Health and then stuns
 * it, and TossLooseBodies pushes props directly through physics.
 */
#include "combat/FloorSlam.h"

#include <algorithm>

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace FloorSlam {
bool Knock(Unit* slammer, Unit* victim, Vector3 point, float amount, float up, float stunTime) {
  Health* health = victim ? victim->GetHealth() : nullptr;
  if (!health || !slammer) return false;
  // The sign carries the direction: a victim 2 to the left gets -0.4, away from the slammer.
  const float dx = victim->Position().x - slammer->Position().x;
  Damage d(slammer, amount, DamageType::Force, nullptr, point, Vector3::right * (dx * 0.2f) + Vector3::up * up, nullptr,
           1.0f, nullptr);
  health->TakeDamage(d);
  if (CharacterMovement* m = victim->Movement()) m->SetStunTime(stunTime);
  return true;
}

void TossLooseBodies(Vector3 centre, Vector3 halfExtents, float up, float fromX, std::vector<Rigidbody*>& seen) {
  seen.clear();
  for (Collider* c : Physics::OverlapBox(centre, halfExtents, Quaternion::identity,
                                         LayerMasks::Default | LayerMasks::Ground, QueryTriggerInteraction::Ignore)) {
    Rigidbody* body = c->attachedRigidbody();
    if (!body || body->isKinematic() || std::find(seen.begin(), seen.end(), body) != seen.end()) continue;
    seen.push_back(body);
    const Vector3 com = body->worldCenterOfMass();
    // VelocityChange ignores mass, so the weight is put in here: mass 0.1 gives 3.5 and mass 1
    // gives 0.8.
    const float m = 0.3f / std::max(body->mass(), 1e-3f) + 0.5f;
    body->AddForceAtPosition((Vector3::up * up + Vector3::right * ((com.x - fromX) * 0.5f)) * m,
                             com + Random::onUnitSphere() * 0.4f, ForceMode::VelocityChange);
  }
}

bool Ready(float& last, float now, float interval) {
  // With now 2, interval 3 and last 50, last becomes -2 and the gap of 4 passes.
  if (now < last) last = now - interval - 1.0f;
  if (now - last <= interval) return false;
  last = now;
  return true;
}
}  // namespace FloorSlam
