/*
 * Deals its hits in Start and afterwards only counts down to its own removal. Setup has to run
 * before Start, which reads the unit and faction it stores; without Setup the authored faction
 * decides who is spared and the hits have no owner.
 */
#include "combat/DamageSlash.h"

#include <algorithm>

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(DamageSlash, Behaviour) {}

void DamageSlash::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_range", _range);
  v.Field("_damage", _damage);
  v.Field("_knockForce", _knockForce);
  v.Field("_explosionForce", _explosionForce);
  v.Field("_faction", _faction);
  v.Field("_life", _life);
}

void DamageSlash::Setup(Unit* unit) {
  _unit = Ref<Unit>(unit);
  // A null unit makes the slash neutral, so it spares neutral characters.
  _faction = unit ? unit->Faction() : FactionType::Neutral;
}

void DamageSlash::Start() {
  const Vector3 at = transform()->position();
  const float facing = transform()->localScale().x;
  // One character can be found through several colliders; this list keeps it to a single hit.
  std::vector<Health*> handled;
  for (Collider* c : Physics::OverlapSphere(
           at, _range, LayerMasks::Player | LayerMasks::Enemy | LayerMasks::CollideWithOneWayPlatform,
           QueryTriggerInteraction::Ignore)) {
    Health* h = c->GetComponentInParent<Health>();
    if (!h || std::find(handled.begin(), handled.end(), h) != handled.end()) continue;
    // A health without a unit has no faction to compare and is hit.
    const Unit* victim = h->GetUnit();
    if (victim && victim->Faction() == _faction) continue;
    handled.push_back(h);
    // The size of the x scale counts as well as its sign: scale -1 with force 5 knocks 5 to the
    // left, scale 2 knocks 10 to the right.
    Damage d(_unit.get(), _damage, DamageType::Melee, nullptr, at, Vector3::right * (facing * _knockForce), nullptr,
             _explosionForce, nullptr);
    h->TakeDamage(d);
    if (CharacterMovement* dealer = _unit ? _unit->Movement() : nullptr) dealer->HasDealtDamageTo(h);
  }
}

void DamageSlash::Update() {
  _life -= Time::deltaTime();
  if (_life <= 0.0f) Destroy(gameObject());
}
