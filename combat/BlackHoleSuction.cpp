/*
 * Catches enemies around a point and drags their bodies towards it. Each physics step first pulls
 * those already in alreadyHitHealths, then searches for new ones, so a fresh catch is pulled from
 * the next step on. The list is also the record of whose gravity was switched off, and OnDestroy
 * walks it to switch gravity back on.
 */
#include "combat/BlackHoleSuction.h"

#include <cmath>

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/DamageSide.h"
#include "combat/Health.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(BlackHoleSuction, Behaviour) {}

namespace {
constexpr int kEnemyMask = LayerMasks::Enemy;

CharacterMovement* HeroMovement() {
  const UnitManager* units = UnitManager::Instance();
  Unit* hero = units ? units->GetHero() : nullptr;
  return hero ? hero->Movement() : nullptr;
}

// The point is in the body's own space, so a push away from its centre also turns it. A missing
// body is skipped.
void Push(Rigidbody* body, Vector3 velocityChange, Vector3 localPoint) {
  if (body)
    body->AddForceAtPosition(velocityChange, body->transform()->TransformPoint(localPoint), ForceMode::VelocityChange);
}
}  // namespace

void BlackHoleSuction::Start() {
  _overlaps.reserve(16);
  // The floor is read once; the hero changing floors later does not change which enemies can be
  // caught. Without a hero it keeps its default of 0.
  if (CharacterMovement* hero = HeroMovement()) floor = hero->Floor();
}

void BlackHoleSuction::FixedUpdate() {
  Vector3 p = transform()->position();
  p.z = 0.0f;
  SuckEnemies(HeroMovement(), p, 4.0f, -5.0f);
}

bool BlackHoleSuction::IsCaught(const Health* h) const {
  for (const Ref<Health>& x : alreadyHitHealths)
    if (x.get() == h) return true;
  return false;
}

void BlackHoleSuction::SuckEnemies(CharacterMovement* character, Vector3 worldPoint, float range, float force) {
  const float dt = Time::fixedDeltaTime();
  for (const Ref<Health>& caught : alreadyHitHealths) {
    Health* h = caught.get();
    CharacterMovement* m = h ? h->GetComponent<CharacterMovement>() : nullptr;
    Rigidbody* torso = m ? m->Torso() : nullptr;
    if (!torso) continue;
    const Vector3 c = torso->worldCenterOfMass();
    const Vector3 d(c.x - worldPoint.x, c.y - worldPoint.y, 0.0f);
    const float length = d.magnitude();
    // A torso exactly on the point has no direction, so it gets zero instead of a division by
    // zero.
    const Vector3 n = length > 0.0f ? d / length : Vector3::zero;
    // The direction points from the hole to the torso, so negative factors pull inwards. The head
    // of a living enemy gets a positive one below and is pushed away.
    m->AddVelocityToAllBodies(n * -0.1f);
    Push(torso, n * -1.2f, Vector3(0, 0, 2));
    Push(m->LeftHand(), n * -1.2f, Vector3(0, 1, 0));
    Push(m->RightHand(), n * -1.2f, Vector3(0, 1, 0));
    Push(m->LeftLeg(), -n, Vector3(0, 1, 0));
    Push(m->RightLeg(), -n, Vector3(0, 1, 0));
    if (h->IsAlive()) Push(m->Head(), n * 0.5f, Vector3(0, 1, 0));
    m->SlowMovement(dt * 4.0f);
    // Panic needs a living, unstunned enemy less than 1.3 from the hole sideways; height does not
    // count.
    if (h->IsAlive() && std::fabs(d.x) < 1.3f && !m->IsStunned()) m->StartPanicking(true, 1.0f);
  }
  Physics::OverlapSphere(worldPoint, range, _overlaps, kEnemyMask, QueryTriggerInteraction::Ignore);
  for (Collider* col : _overlaps) {
    Health* h = col->GetComponentInParent<Health>();
    // Several colliders can lead to the same Health. Since a catch is recorded at once, the later
    // ones are skipped and gravity and the hit are applied once per enemy.
    if (!h || IsCaught(h) || (character && h->GetComponent<CharacterMovement>() == character)) continue;
    Unit* u = h->GetUnit();
    if (!u || u->Floor() != floor) continue;
    alreadyHitHealths.emplace_back(h);
    CharacterMovement* m = h->GetComponent<CharacterMovement>();
    if (m) m->ApplyGravityToAllBodies(false);
    const Vector3 at = m && m->Torso() ? m->Torso()->worldCenterOfMass() : u->Position();
    const float dx = at.x - worldPoint.x, dy = at.y - worldPoint.y;
    // Enemies near the centre get a doubled sideways part: with a range of 4 that means less than
    // 2.4 away.
    const float side =
        (std::fabs(dx) < range * 0.6f ? 2.0f : 1.0f) * static_cast<float>(DamageSide(dx) * DamageSide(force));
    Damage pull(character ? character->GetUnit() : nullptr, 0.0f, DamageType::Force, nullptr, worldPoint,
                Vector3(side, dy + 2.0f, 0.0f), nullptr, force, nullptr);
    h->TakeDamage(pull);
  }
}

void BlackHoleSuction::OnDestroy() {
  for (const Ref<Health>& caught : alreadyHitHealths) {
    // A caught enemy may be gone by now; its reference then tests false and it is passed over.
    CharacterMovement* m = caught ? caught->GetComponent<CharacterMovement>() : nullptr;
    if (!m) continue;
    m->ApplyGravityToAllBodies(true);
    m->HeadBecomeFragile();
  }
}
