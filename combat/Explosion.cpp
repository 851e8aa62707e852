/*
 * Runs a blast whose damage and whose lifetime are separate: Setup plays the sound and deals all
 * hits at once, while Start runs the light and the timed removal. Setup makes two passes over
 * nearby colliders, first with the damage kind on fighters, then with the knock kind on fighters,
 * panes and loose bodies. Both passes share the lists of what was already struck. SetDamage and
 * SetKnockDamage take effect only if called before Setup.
 */
#include "combat/Explosion.h"

#include <cmath>

#include "building/GlassShatter.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/DamageSide.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/CameraShake.h"
#include "presentation/TimeManager.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(Explosion, Behaviour) {}

namespace {
constexpr int kGroundMask = LayerMasks::Ground;
constexpr int kDamageMask = LayerMasks::Player | LayerMasks::Enemy;
// The Default and Ground layers let the knock pass find panes and loose bodies, which the damage
// pass does not look for.
constexpr int kKnockMask = LayerMasks::Default | LayerMasks::Ground | LayerMasks::Player | LayerMasks::Enemy;

// Serves the debug line; a type without an entry in the name table gives no text.
const char* TypeName(DamageType t) {
  for (const auto& [value, name] : EnumNames<DamageType>::Get())
    if (value == t) return name;
  return "";
}
}  // namespace

void Explosion::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_damage", _damage);
  v.Field("_range", _range);
  v.Field("_knockRange", _knockRange);
  v.Field("_knockDamage", _knockDamage);
  v.Field("_explosionSound", _explosionSound);
  v.Field("_bodyImpactSound", _bodyImpactSound);
  v.Field("_explosionLight", _explosionLight);
  v.Field("_totalTime", _totalTime);
  v.Field("_particles", _particles);
}

void Explosion::SetDamage(DamageData* damage) { _damage = Ref<DamageData>(damage); }
void Explosion::SetKnockDamage(DamageData* damage) { _knockDamage = Ref<DamageData>(damage); }

// The particles keep flying after the blast itself is gone.
void Explosion::Awake() {
  if (Transform* p = _particles.get()) {
    // Destroying the blast would take its children along, so the particles are detached first and
    // get their own removal after 2 s.
    p->SetParent(nullptr);
    Object::Destroy(p->gameObject(), 2.0f);
  }
}

void Explosion::Start() {
  // Neither timer depends on Setup, so a blast that was never set up still removes itself.
  StartCoroutine(LightRoutine());
  StartCoroutine(DieAfter(_totalTime));
}

Routine Explosion::LightRoutine() {
  // The flash runs on real time and keeps its length when game time slows; it dims after 0.1 s and
  // goes out at 0.35 s. The blast's own life runs on game time.
  co_yield WaitForSecondsRealtime{0.1f};
  if (Light* l = _explosionLight.get()) l->intensity = 1.0f;
  co_yield WaitForSecondsRealtime{0.25f};
  // The light is fetched anew after each wait, as it may be gone by then.
  if (Light* l = _explosionLight.get()) l->SetEnabled(false);
}

Routine Explosion::DieAfter(float seconds) {
  co_yield WaitForSeconds{seconds};
  Die();
}

void Explosion::Die() { Object::Destroy(gameObject()); }

// Needs a character with a unit; without one it logs an error, plays no sound and hits nothing.
void Explosion::Setup(CharacterMovement* character) {
  Unit* unit = character ? character->GetUnit() : nullptr;
  if (!unit) {
    Debug::LogError("explosion set up without a causing unit");
    return;
  }
  _faction = unit->Faction();
  _unit = Ref<Unit>(unit);
  const Vector3 at = transform()->position();
  EffectSoundBankExtenstions::Play(_explosionSound.get(), at);
  // This pass goes first so that a fighter inside both ranges takes `_damage`; one reached only by
  // `_knockRange` takes `_knockDamage`.
  if (_damage) DealDamageToAll(Physics::OverlapSphere(at, _range, kDamageMask), _damage.get());
  if (_knockDamage) DealDamageToAll(Physics::OverlapSphere(at, _knockRange, kKnockMask), _knockDamage.get());
}

// Only the ground layer blocks a blast, so fighters and loose props give no cover.
bool Explosion::IsBlocked(Vector3 from, Vector3 to) {
  const Vector3 d = to - from;
  const float length = d.magnitude();
  // Two equal points leave no direction to divide by, and nothing can stand between them.
  if (length <= 0.0f) return false;
  return Physics::Raycast(from, d / length, length, kGroundMask, QueryTriggerInteraction::Ignore);
}

void Explosion::DealDamageToAll(const std::vector<Collider*>& colliders, DamageData* damage) {
  Vector3 o = transform()->position();
  // Wall tests start in the plane z = 0, and the centres of loose bodies are moved into it as
  // well.
  o.z = 0.0f;
  for (Collider* c : colliders) {
    // Tested for each collider, so the pass stops if a hit has disabled this component.
    if (!enabled()) return;
    if (Health* h = c->GetComponentInParent<Health>()) {
      Unit* victim = h->GetUnit();
      // Allies, healths without a unit and fighters already struck are skipped here and do not
      // fall through to the body push below.
      if (!victim || (_unit && victim->Faction() == _unit->Faction()) || HasHit(h)) continue;
      // Shake and stutter are kept for living victims; a dead one still gets the sound and the
      // hit.
      if (h->IsAlive()) {
        if (auto* shake = CameraShake::Instance()) shake->ShakeRumble(0.26f, 0.5f, 1.0f, 1.0f);
        if (auto* timeManager = TimeManager::Instance(); timeManager && damage->causeStutter) timeManager->Stutter();
      }
      EffectSoundBankExtenstions::Play(damage->dealDamageToBodySound.get(), transform()->position());
      Debug::LogDebug("Deal damage " + h->gameObject()->name() + "  " + TypeName(damage->damageType));
      if (!IsBlocked(o, victim->Position())) TryDealDamage(h, damage);
      // A fighter is remembered even when a wall stopped the hit, so its other colliders and the
      // knock pass leave it alone.
      _alreadyHitHealths.emplace_back(h);
      continue;
    }
    // Panes are not remembered: each pass that finds one hits it again.
    if (GlassShatter* pane = c->GetComponent<GlassShatter>()) {
      DamagePane(pane, damage);
      continue;
    }
    // Things with a health or a pane never get this far, so the push is for loose bodies alone.
    Rigidbody* body = c->GetComponentInParent<Rigidbody>();
    if (!body || HasHit(body)) continue;
    Vector3 centre = body->worldCenterOfMass();
    centre.z = 0.0f;
    // A body behind a wall is not remembered, so each of its colliders pushes it again.
    if (!IsBlocked(o, centre)) _alreadyHitBodies.emplace_back(body);
    TryDealDamage(body, damage);
  }
}

// Player 0 is also the answer for kinds that are not a hero's; their damage and sided knock do not
// read the number.
int Explosion::PlayerNumber(const DamageData* kind) const {
  if (!kind->isHeroDamage || !_unit) return 0;
  const PlayerInput* input = _unit->GetComponent<PlayerInput>();
  return input ? input->PlayerNumber() : 0;
}

// Read at the moment of each hit and passed to GetDamage as `i`; it is 0 once the unit is gone.
float Explosion::OwnerBonus() const {
  const CharacterMovement* m = _unit ? _unit->Movement() : nullptr;
  return m ? m->DamageBonus() : 0.0f;
}

void Explosion::TryDealDamage(Health* health, DamageData* damage) {
  const Unit* victim = health->GetUnit();
  // The same side goes in as facing and as direction, so alwaysDamageFacingDirection changes
  // nothing here. With the blast at x = 3 and the victim at x = 1 the side is -1, and a positive
  // extraForce.x knocks to the left, away from the blast.
  const int s =
      DamageSide((victim ? victim->Position().x : health->transform()->position().x) - transform()->position().x);
  const int player = PlayerNumber(damage);
  Damage hit(_unit.get(), damage->GetDamage(OwnerBonus(), player), damage->damageType, nullptr, transform()->position(),
             damage->GetExtraForce(s, s, player), nullptr, damage->explosionForce, damage);
  health->TakeDamage(hit);
  if (CharacterMovement* m = _unit ? _unit->Movement() : nullptr) m->HasDealtDamageTo(health);
  EffectSoundBankExtenstions::Play(_bodyImpactSound.get(), transform()->position());
}

void Explosion::DamagePane(GlassShatter* pane, DamageData* damage) {
  const float dx = pane->transform()->position().x - transform()->position().x;
  const int s = dx > 0.0f ? 1 : (dx < 0.0f ? -1 : 0);
  // A pane gets a push along the blast's forward axis on top of the sided knock, which fighters do
  // not.
  const Vector3 velocity = damage->GetExtraForce(s, s, 0) + transform()->forward() * damage->velocitySpeedM;
  Damage hit(_unit.get(), damage->GetDamage(OwnerBonus(), 0), damage->damageType, nullptr, transform()->position(),
             velocity, nullptr, damage->explosionForce, nullptr);
  pane->TakeDamage(hit);
}

// Loose bodies take an impulse and no damage. The radius reaches 1 past the search range, so a
// body touched at the edge of that range can still lie inside it.
void Explosion::TryDealDamage(Rigidbody* body, DamageData* damage) {
  body->AddExplosionForce(damage->explosionForce * 3.0f, transform()->position(), _knockRange + 1.0f, 0.6f,
                          ForceMode::Impulse);
}

// The list is not cleared between calls, so a second Setup on the same blast spares the fighters
// struck by the first.
bool Explosion::HasHit(const Health* h) const {
  for (const Ref<Health>& x : _alreadyHitHealths)
    if (x.get() == h) return true;
  return false;
}

// Matches by identity, which keeps a remembered body with several colliders to one push.
bool Explosion::HasHit(const Rigidbody* b) const {
  for (const Ref<Rigidbody>& x : _alreadyHitBodies)
    if (x.get() == b) return true;
  return false;
}
