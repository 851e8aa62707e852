#include "combat/FallingDamager.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(FallingDamager, Behaviour) {}

void FallingDamager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("maxFallHeight", maxFallHeight);
  v.Field("_upwardKnockForceM", _upwardKnockForceM);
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
  const bool found = Physics::SphereCast(centre + Vector3(0, 0.2f, 0), 0.2f, Vector3::down, hit, 6.5f, 0x100 | 0x8000);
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
    if (!(hit.distance < 0.75f + reach || (vy < -20.0f && hit.distance < 1.1f + reach))) return;
    Health* health = m->GetHealth();
    if (!health || !health->IsAlive()) {
      _lastGroundHeight = groundY;
      return;
    }
    float knock = 0.0f, damage = 0.0f;
    if (vy < -23.0f) {
      knock = 6.0f;
      damage = 3.0f;
    } else if (vy < -6.0f) {
      knock = 5.0f;
      damage = 2.0f;
    } else {
      _lastGroundHeight = groundY;
      return;
    }
    // The landing's impact sounds join with the fall sound banks.
    const bool hero = _unit && _unit->IsHero();
    Damage landing(
        nullptr, hero ? 1.0f : damage, DamageType::Melee, torso, hit.point,
        Vector3::up * (knock * _upwardKnockForceM) + Vector3::right * (torso->velocity().x * _upwardKnockForceM),
        nullptr, 3.0f, nullptr);
    health->TakeDamage(landing);
  }
  _lastGroundHeight = groundY;
}
