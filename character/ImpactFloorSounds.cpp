/*
 * Answers collisions with the ground layer by choosing a sound bank from the impact speed and, for
 * a part that belongs to a unit, adding a bounce and blood. OnCollisionEnter makes the choice and
 * HardHit carries out the physical effects. Fragility is kept as a timestamp: BecomeFragile stores
 * the present time, IsFragile compares its age with kFragileTime, and a fragile HardHit ends it.
 */
#include "character/ImpactFloorSounds.h"

#include <algorithm>
#include <cmath>

#include "character/AddForceForTime.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankExtenstions.h"

CO_REGISTER(ImpactFloorSounds, Behaviour) {}

void ImpactFloorSounds::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("impactSounds", impactSounds);
  v.Field("impactHardSounds", impactHardSounds);
  v.Field("impactDamageSounds", impactDamageSounds);
  v.Field("_fragileTime", _fragileTime);
}

void ImpactFloorSounds::SetImpactSounds(ImpactSoundBank* soft, ImpactSoundBank* hard, ImpactSoundBank* damaging) {
  impactSounds = Ref<ImpactSoundBank>(soft);
  impactHardSounds = Ref<ImpactSoundBank>(hard);
  impactDamageSounds = Ref<ImpactSoundBank>(damaging);
}

void ImpactFloorSounds::Awake() {
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  _unit = Ref<Unit>(GetComponentInParent<Unit>());
}

// A second call while the part is still fragile starts the full 2.6 s again.
void ImpactFloorSounds::BecomeFragile() { _fragileTime = Time::time(); }

bool ImpactFloorSounds::IsFragile() const { return Time::time() - _fragileTime < kFragileTime; }

void ImpactFloorSounds::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject();
  if (!other || other->layer() != LayerMasks::kGroundLayer) return;
  const float speed = collision.relativeVelocity().magnitude();
  const bool fragile = IsFragile();
  ImpactSoundBank* hard = impactHardSounds.get();
  // A fragile part counts every touch as a hard one.
  const float m = fragile && hard ? std::max(speed, hard->VelocityRange().Min() + 1.0f) : speed;
  const Vector3 at = transform()->position();
  const CharacterMovement* character = _unit ? _unit->Movement() : nullptr;
  // With a minimum of 4, a fragile touch at speed 1 has m raised to 5 and passes. A dodging
  // character's part falls through to the soft bank instead and stays fragile.
  if (hard && m > hard->VelocityRange().Min() && !(character && character->IsDodging())) {
    ImpactSoundBankExtenstions::Play(fragile ? impactDamageSounds.get() : hard, at, speed);
    // The interval limits bounces and blood but not the sound. The unit test is also required
    // because HardHit uses the unit without checking it.
    if (_unit && Time::time() - _lastDustTime > kDustInterval) {
      _lastDustTime = Time::time();
      HardHit(collision, m, fragile);
    }
    return;
  }
  if (ImpactSoundBank* soft = impactSounds.get(); soft && m > soft->VelocityRange().Min())
    ImpactSoundBankExtenstions::Play(soft, at, speed);
}

void ImpactFloorSounds::HardHit(const Collision& collision, float m, bool fragile) {
  Rigidbody* body = _rigidbody.get();
  Unit* unit = _unit.get();
  // A collision that reports no contacts is treated as a hit from straight below at the part's own
  // position.
  const Vector3 normal = collision.contactCount() > 0 ? collision.GetContact(0).normal : Vector3::up;
  const Vector3 point = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
  if (fragile) {
    // Not -1: in a scene's first 1.6 s that would leave the part fragile for another hit.
    _fragileTime = kNeverFragile;
    if (Health* health = unit->GetHealth()) {
      Damage damage(unit, static_cast<float>(DamageData::GetHeroDamage(0)), DamageType::Force);
      health->TakeDamage(damage);
    }
    if (CharacterMovement* character = unit->Movement()) character->AddVelocityToAllBodies(Vector3(0, 0.4f, 0));
    if (body) {
      // For m = 9 on a flat floor this adds 6 + 2.97 + 6 = 14.97 along the normal; on a surface
      // too steep for the last term it adds 8.97.
      body->AddForce(normal * (6.0f + 0.33f * m + (normal.y > 0.6f ? 6.0f : 0.0f)), ForceMode::VelocityChange);
      if (normal.y > 0.3f) AddForceForTime::AddForce(body->gameObject(), Vector3(0, 82, 0), 0.2f, false);
    }
  } else if (body) {
    // The ordinary bounce is weaker: the same m = 9 on a flat floor gives 4 + 2.97 + 4 = 10.97.
    body->AddForce(normal * (4.0f + 0.33f * m + (normal.y > 0.6f ? 4.0f : 0.0f)), ForceMode::VelocityChange);
  }
  const Vector3 own = body ? body->velocity() : Vector3::zero;
  // For m = 15 this is 5 + 3 = 8; the clamp keeps the count between 6 and 11.
  const int count = static_cast<int>(std::floor(std::clamp((m - 5.0f) * 0.5f, 3.0f, 8.0f))) + 3;
  if (auto* effects = EffectsController::Instance())
    effects->MakeBlood(point + normal * 0.1f, normal * (3.0f + 0.25f * m) + own * 0.1f, count, unit->Faction());
}
