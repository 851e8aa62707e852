/*
 * Keeps a reference height while the character is supported or far above ground, and compares it
 * with the ground found below by a sphere cast. A gap wider than the limit stays pending over
 * several frames until the torso is close enough to count as landed. The speed at that moment
 * picks the damage, which goes out as an ordinary hit through Health. Storing the new ground
 * height closes the fall, so it hurts once.
 */
#include "combat/FallingDamager.h"

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankExtenstions.h"

CO_REGISTER(FallingDamager, Behaviour) {}

void FallingDamager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("maxFallHeight", maxFallHeight);
  v.Field("_upwardKnockForceM", _upwardKnockForceM);
  v.Field("_fallSounds", _fallSounds);
}

std::optional<FallingDamager::Landing> FallingDamager::LandingAt(float vy, bool hero) {
  // Heroes lose one hit point whatever the speed; the others two, or three past 23 m/s.
  if (vy < -23.0f) return Landing{hero ? 1.0f : 3.0f, 6.0f, 23.0f};
  // Both bounds are exclusive: exactly -23 lands here with an impact speed of 23, and exactly -6
  // does no harm.
  if (vy < -6.0f) return Landing{hero ? 1.0f : 2.0f, 5.0f, -vy};
  return std::nullopt;
}

void FallingDamager::Start() {
  _movement = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  _unit = Ref<Unit>(GetComponent<Unit>());
  _startTime = Time::time();
}

void FallingDamager::Update() {
  CharacterMovement* m = _movement.get();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso) return;
  if (_unit && _unit->IsHero() && !torso->useGravity()) return;
  const Vector3 centre = torso->worldCenterOfMass();
  RaycastHit hit;
  const bool found = Physics::SphereCast(centre + Vector3(0, 0.2f, 0), 0.2f, Vector3::down, hit, 6.5f,
                                         LayerMasks::Ground | LayerMasks::OneWayPlatform);
  // With nothing in reach the reference sinks along with the body. Over ground at 0 the cast first
  // hits at a centre height of about 6.5, which leaves a reference near 5.5, just above the
  // default limit of 5.
  if (Time::time() - _startTime < 0.7f || !found) {
    _lastGroundHeight = centre.y - 1.0f;
    if (!found) return;
  }
  const float groundY = hit.point.y;
  // Walking or climbing down is no fall.
  if (_lastGroundHeight > groundY && (m->IsClimbingLadder() || m->IsRunning())) _lastGroundHeight = groundY;
  if (_lastGroundHeight > groundY + maxFallHeight) {
    const float vy = torso->velocity().y;
    // The landing reach grows with the character's extra height, as the driver's ground probes do.
    const float reach = m->ExtraHeight();
    // Returning without touching the reference keeps the fall pending. The longer reach past 20
    // m/s catches fast bodies, which cover more distance between two frames.
    if (!(hit.distance < 0.75f + reach || (vy < -20.0f && hit.distance < 1.1f + reach))) return;
    Health* health = m->GetHealth();
    if (!health || !health->IsAlive()) {
      _lastGroundHeight = groundY;
      return;
    }
    const bool hero = _unit && _unit->IsHero();
    const std::optional<Landing> hurt = LandingAt(vy, hero);
    if (!hurt) {
      _lastGroundHeight = groundY;
      return;
    }
    if (_fallSounds) ImpactSoundBankExtenstions::Play(_fallSounds.get(), m->Position(), hurt->impactSpeed);
    Damage landing(
        nullptr, hurt->damage, DamageType::Melee, torso, hit.point,
        Vector3::up * (hurt->knock * _upwardKnockForceM) + Vector3::right * (torso->velocity().x * _upwardKnockForceM),
        nullptr, 3.0f, nullptr);
    health->TakeDamage(landing);
  }
  _lastGroundHeight = groundY;
}
