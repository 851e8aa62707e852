/*
 * Breaks a prop once, either through TakeDamage or through a hard enough collision. Both paths set
 * `_broken` and end in BreakApart, which makes the sound, chips and pieces and destroys the prop.
 * A collision may first hurt the body that was hit, using the velocity that FixedUpdate recorded.
 * SetUp should name the thrower before impact, because damage credit and bonus are read at that
 * moment.
 */
#include "building/BreakableProp.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/EffectsController.h"
#include "progression/Experience.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(BreakableProp, Behaviour) { t.AddInterface("IDamageableProp"); }

namespace {
// A wooden prop's present comes with this chance, whatever the prop's tuning says.
constexpr float kWoodPresentChance = 0.15f;
}  // namespace

void BreakableProp::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_breakForce", _breakForce);
  v.Field("_breakSound", _breakSound);
  v.Field("_canBreakOnGround", _canBreakOnGround);
  v.Field("_breakIntoWoodChips", _breakIntoWoodChips);
  v.Field("_breakIntoWhiteChips", _breakIntoWhiteChips);
  v.Field("_breakIntoGlassChips", _breakIntoGlassChips);
  v.Field("_breakIntoPieces", _breakIntoPieces);
  v.Field("_piecesHolder", _piecesHolder);
  v.Field("_pieceShatterRadius", _pieceShatterRadius);
  v.Field("_pieceShatterVelocityM", _pieceShatterVelocityM);
  v.Field("_canCauseDamage", _canCauseDamage);
  v.Field("_damageData", _damageData);
  v.Field("_canCauseDamageThreshold", _canCauseDamageThreshold);
  v.Field("_chanceToSpawnPresent", _chanceToSpawnPresent);
  v.Field("_presentPrefab", _presentPrefab);
}

void BreakableProp::Awake() {
  if (GameObject* pieces = _piecesHolder.get()) pieces->SetActive(false);
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
}

void BreakableProp::Start() { _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>()); }

// Keeps the velocity from before an impact. By the time OnCollisionEnter runs, the physics step
// has already changed the body's own velocity.
void BreakableProp::FixedUpdate() {
  if (Rigidbody* body = _rigidbody.get()) _lastVelocity = body->velocity();
}

void BreakableProp::SetUp(CharacterMovement* character) { _character = Ref<CharacterMovement>(character); }

void BreakableProp::TakeDamage(Damage& damage) {
  if (_broken) return;
  // Set before breaking, so further hits or contacts can't break the prop twice.
  _broken = true;
  BreakApart(damage.damageVelocity, damage.damagePoint);
}

void BreakableProp::OnCollisionEnter(const Collision& collision) {
  if (_broken || collision.contactCount() == 0) return;
  Rigidbody* other = collision.rigidbody();
  const Vector3 v = collision.relativeVelocity();
  // Closing speed times the other body's mass must exceed `_breakForce`. With the default 8, a
  // mass of 2 breaks the prop at speed 5 (10) but not at 4 (8 is not above 8). Contacts without a
  // rigidbody count only when `_canBreakOnGround` is set, and then any contact breaks it, however
  // soft.
  if (!_canBreakOnGround && (!other || !(_breakForce < v.magnitude() * other->mass()))) return;
  _broken = true;
  const Vector3 p = collision.GetContact(0).point;
  // Tests the prop's own speed before impact, not the closing speed, so a resting prop struck by a
  // fast body does no damage.
  if (_canCauseDamage && _lastVelocity.magnitude() > _canCauseDamageThreshold && other) DamageWhatItHit(other, p);
  BreakApart(v, p);
}

void BreakableProp::DamageWhatItHit(Rigidbody* other, Vector3 point) {
  Health* health = other->GetComponentInParent<Health>();
  if (!health) return;
  const DamageData* kind = _damageData.get();
  CharacterMovement* thrower = _character.get();
  // Only hero damage with a known thrower is credited. Otherwise the owner is null, the player
  // number is 0 and no combo is counted.
  Unit* owner = kind && kind->isHeroDamage && thrower ? thrower->GetUnit() : nullptr;
  const int player = owner ? thrower->PlayerNumber() : 0;
  if (owner)
    if (auto* combos = ComboManager::Instance())
      if (ComboCounter* counter = combos->Counter(player)) counter->IncreaseComboCount(1);
  // The thrower's bonus counts even when the hit isn't credited; without damage data the amount is
  // 1.
  const float amount = kind ? kind->GetDamage(thrower ? thrower->DamageBonus() : 0.0f, player) : 1.0f;
  Vector3 extra;
  if (kind) {
    extra = kind->GetExtraForce(player);
    // The authored sideways force is turned to follow the flight: an x of 3 or -3 becomes -3 when
    // the prop was flying left.
    extra.x = Mathf::Abs(extra.x) * Mathf::Sign(_lastVelocity.x);
  }
  Rigidbody* self = _rigidbody.get();
  const float mass = self ? self->mass() : 1.0f;
  // The push is the prop's momentum before impact times 1.2, plus the extra force. Mass 2 at speed
  // 12 gives 28.8.
  Damage hit(owner, amount, DamageType::Force, other, point, _lastVelocity * mass * 1.2f + extra, self,
             _lastVelocity.magnitude() * 0.1f, _damageData.get());
  health->TakeDamage(hit);
}

void BreakableProp::BreakApart(Vector3 v, Vector3 p) {
  EffectSoundBankExtenstions::Play(_breakSound.get(), transform()->position());
  Rigidbody* body = _rigidbody.get();
  const Vector3 centre = body ? body->worldCenterOfMass() : transform()->position();
  const float burst = v.magnitude() * 0.7f;
  const Vector3 chipVelocity = (_lastVelocity + v) * (_pieceShatterVelocityM * 0.66f);
  if (_breakIntoWoodChips) {
    if (auto* effects = EffectsController::Instance())
      effects->MakeWoodChips(centre, _lastVelocity * 0.4f + v * 0.5f, burst);
    LuckyBullet(kWoodPresentChance);
  }
  if (_breakIntoWhiteChips)
    if (auto* effects = EffectsController::Instance())
      effects->MakeWhiteChips(Random::Range(4, 9), centre, chipVelocity, burst);
  if (_breakIntoGlassChips)
    if (auto* effects = EffectsController::Instance())
      effects->MakeGlassChips(Random::Range(4, 9), centre, chipVelocity, burst);
  if (GameObject* pieces = _piecesHolder.get(); pieces && _breakIntoPieces) {
    // The pieces leave the prop before it is destroyed, or they would go with it. The second
    // argument keeps their world position.
    pieces->transform()->SetParent(transform()->parent(), true);
    pieces->SetActive(true);
    for (Rigidbody* piece : pieces->GetComponentsInChildren<Rigidbody>()) {
      // Scales with the closing speed: with the default multiplier 0.5, a hit at speed 10 throws
      // the pieces with 5, weaker further from the contact point.
      piece->AddExplosionForce(v.magnitude() * _pieceShatterVelocityM, p, _pieceShatterRadius, 0.5f,
                               ForceMode::VelocityChange);
      piece->SetAngularVelocity(piece->angularVelocity() + Random::onUnitSphere() * 12.0f);
    }
  }
  Object::Destroy(gameObject());
}

void BreakableProp::LuckyBullet(float chance) {
  GameObject* present = _presentPrefab.get();
  // Without a present, or when the roll fails, nothing changes and the prefab is kept.
  if (!present || !(Random::value() < chance)) return;
  Experience* experience = Experience::Instance();
  // A present that won its roll still drops only while Experience allows a promotion door.
  if (!experience || !experience->CanActivatePromotionDoor()) return;
  const Vector3 at = transform()->position();
  const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, Random::Range(-180.0f, 180.0f));
  // Spawned at z = 0 under the prop's parent, so it outlives the prop.
  GameObject* copy = Instantiate(present, Vector3(at.x, at.y, 0.0f), turn, transform()->parent());
  // Thrown sideways at up to 10 either way and upward at 0 to 20, never downward.
  if (Rigidbody* b = copy ? copy->GetComponent<Rigidbody>() : nullptr)
    b->SetVelocity(Vector3(10.0f * Random::Range(-1.0f, 1.0f), 10.0f * Random::Range(0.0f, 2.0f), 0.0f));
  // Forgetting the prefab is what limits the drop to one; later calls stop at the first test.
  _presentPrefab = Ref<GameObject>();
}
