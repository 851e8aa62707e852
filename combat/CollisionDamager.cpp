/*
 * Turns a moving body part into hits while it is armed. Enable starts an arming: it stores the
 * damage kind, empties the victim list and starts a timer that FixedUpdate runs down. Victims are
 * found in two ways, by the sweep in FixedUpdate and by physics contacts in OnCollisionEnter. Both
 * go through LandHit and then Hit and share the victim list, so whichever finds a victim first
 * keeps the other from hitting it again. Disable ends the arming, on time-out, on a counter or
 * when the part turns away from its push.
 */
#include "combat/CollisionDamager.h"

#include <utility>

#include "character/AddForceForTime.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/AttackIndicator.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraShake.h"
#include "presentation/EffectsController.h"
#include "presentation/TimeManager.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(CollisionDamager, Behaviour) {}

namespace {
constexpr int kPlayerLayer = LayerMasks::kPlayerLayer;
constexpr int kEnemyLayer = LayerMasks::kEnemyLayer;
// Only a part moving faster than this sweeps.
constexpr float kSweepSpeed = 4.0f;
// Moving "fast and true" along the kind's push needs more than this.
constexpr float kTrueSpeed = 2.0f;

}  // namespace

void CollisionDamager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_range", _range);
  v.Field("_lowFrictionMaterial", _lowFrictionMaterial);
  v.Field("_normalFrictionMaterial", _normalFrictionMaterial);
  v.Field("endCollider", endCollider);
  v.Field("_minVelocity", _minVelocity);
  v.Field("_localOffset", _localOffset);
  v.Field("_normalMaterial", _normalMaterial);
  v.Field("_hilightMaterial", _hilightMaterial);
  v.Field("_renderer", _renderer);
}

// Only stores the looks. Setup applies the normal one a single time and Enable applies the
// highlight, so looks given after Setup first show at the next arming.
void CollisionDamager::SetLooks(Renderer* renderer, std::shared_ptr<Material> normal,
                                std::shared_ptr<Material> hilight) {
  _renderer = Ref<Renderer>(renderer);
  _normalMaterial = std::move(normal);
  _hilightMaterial = std::move(hilight);
}

void CollisionDamager::Awake() { Setup(); }

// The effects service leaves the authored damager materials as they are, so they are used as authored.
void CollisionDamager::Setup() {
  // Awake and Enable both call this; whichever comes first does the work, so arming does not
  // depend on Awake having run.
  if (_hasSetup) return;
  _hasSetup = true;
  _unit = Ref<Unit>(GetComponentInParent<Unit>());
  _movement = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>());
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  // A fighter's sweep meets a few bodies and a punch a few victims; room for them up front.
  _overlaps.reserve(32);
  _alreadyHitHealths.reserve(8);
  TakeAttackIndicator();
  if (_renderer && _normalMaterial) _renderer->SetSharedMaterial(_normalMaterial);
}

// Also tried again at each arming until it succeeds: a scene may create its effects object after
// its fighters.
void CollisionDamager::TakeAttackIndicator() {
  if (_attackIndicator) return;
  AttackIndicator* made = nullptr;
  if (auto* effects = EffectsController::Instance()) made = effects->GetAttackIndicator(_movement.get());
  // Without an effects service this stores null, which lets the next Enable try again.
  _attackIndicator = Ref<AttackIndicator>(made);
  if (AttackIndicator* indicator = _attackIndicator.get()) {
    indicator->Setup(this, _unit.get(), 0.0f);
    indicator->gameObject()->SetActive(false);
  }
}

// Arming a part that is still armed starts afresh: the time is replaced, not added, and earlier
// victims can be hit again.
void CollisionDamager::Enable(float time) {
  Setup();
  TakeAttackIndicator();
  if (AttackIndicator* indicator = _attackIndicator.get()) indicator->Appear();
  if (_renderer && _hilightMaterial) _renderer->SetSharedMaterial(_hilightMaterial);
  _enableTime = time;
  SetEnabled(true);
  _isMovingFastAndTrue = false;
  _alreadyHitHealths.clear();
  // Read once per arming, so the part keeps this kind even if the character moves on to another
  // state. Without a movement the kind is null, and neither the sweep nor a contact deals damage.
  _damageData = Ref<DamageData>(_movement ? _movement->GetDamageData() : nullptr);
  _comboIndex = _movement ? _movement->CurrentMovementStateComboIndex() : -1;
  // Starts the path at the present pose; otherwise the first sweep would stretch from where the
  // previous arming ended.
  _lastCentre = SweepCentre();
  const DamageData* kind = _damageData.get();
  if (kind && kind->reduceFriction && endCollider && _lowFrictionMaterial)
    endCollider->SetSharedMaterial(_lowFrictionMaterial.get());
}

// The kind and the victim list stay as they were until the next Enable, so code that is halfway
// through a hit can still read them.
void CollisionDamager::Disable() {
  _enableTime = 0.0f;
  SetEnabled(false);
}

bool CollisionDamager::HasAlreadyHit(const Health* h) const {
  for (const Ref<Health>& x : _alreadyHitHealths)
    if (x.get() == h) return true;
  return false;
}

bool CollisionDamager::IsLastVelocityFastAndTrue() const {
  const DamageData* kind = _damageData.get();
  if (!kind || _lastVelocity.magnitude() <= kTrueSpeed) return false;
  // The authored force is written for facing right, so x is mirrored by the facing. A force of (3,
  // 1, 0) on a character facing -1 becomes (-3, 1, 0): a velocity of (-5, 0, 0) then counts as
  // true, (5, 0, 0) does not.
  const Vector3 push(kind->extraForce.x * static_cast<float>(Facing()), kind->extraForce.y, kind->extraForce.z);
  return Vector3::Dot(_lastVelocity.normalized(), push.normalized()) > 0.0f;
}

Vector3 CollisionDamager::SweepCentre() const { return transform()->TransformPoint(_localOffset); }

float CollisionDamager::AttackerX() const {
  const Rigidbody* torso = _movement ? _movement->Torso() : nullptr;
  if (torso) return torso->position().x;
  return _movement ? _movement->transform()->position().x : transform()->position().x;
}

int CollisionDamager::Facing() const {
  return _movement ? static_cast<int>(Mathf::Sign(static_cast<float>(_movement->FacingDirection()))) : 1;
}

int CollisionDamager::PlayerNumber() const {
  const DamageData* kind = _damageData.get();
  const PlayerInput* input = _movement ? _movement->_PlayerInput() : nullptr;
  return kind && kind->isHeroDamage && input ? input->PlayerNumber() : 0;
}

// Reads the kind without a null check; callers must have made sure there is one.
float CollisionDamager::Amount() const {
  const float bonus = _movement ? _movement->DamageBonus() : 0.0f;
  const int extra = _movement ? _movement->GetExtraDamage() : 0;
  return _damageData->GetDamage(bonus, PlayerNumber()) + static_cast<float>(extra);
}

bool CollisionDamager::TryCounter(CollisionDamager* other) {
  if (!other || other == this || !other->IsArmed()) return false;
  // This part gives way in any case, while the other follows only if its own kind allows it. If
  // not, the other stays armed and can still land its hit.
  Disable();
  const DamageData* theirs = other->_damageData.get();
  if (theirs && theirs->canBeOverridenByCounterDamage) other->Disable();
  return true;
}

void CollisionDamager::FixedUpdate() {
  _lastVelocity = _rigidbody ? _rigidbody->velocity() : Vector3::zero;
  // Time is taken off before sweeping. With a step of 0.02, Enable(0.05) leaves 0.03, then 0.01,
  // and disarms in the third step, so two steps can sweep.
  _enableTime -= Time::fixedDeltaTime();
  if (_enableTime <= 0.0f) {
    Disable();
    return;
  }
  const DamageData* kind = _damageData.get();
  const Vector3 centre = SweepCentre();
  if (kind && _lastVelocity.magnitude() > kSweepSpeed) {
    const AddForceForTime* push = GetComponent<AddForceForTime>();
    // While a timed force acts on this object, the part must move within 60 degrees of it (a dot
    // product above 0.5) to sweep. Without such a force any direction will do.
    if (!push || Vector3::Dot(push->Force().normalized(), _lastVelocity.normalized()) > 0.5f) Sweep(centre);
    // Once set, this holds until the next arming. The check below needs it, or a part still
    // winding up backwards would be disarmed before it ever struck.
    if (!_isMovingFastAndTrue) _isMovingFastAndTrue = IsLastVelocityFastAndTrue();
  }
  // Moves on even in steps that did not sweep, so the next sweep covers one step of travel and not
  // the whole way since the last one.
  _lastCentre = centre;
  // A counter in the sweep may have disarmed this one, and with it the kind.
  kind = _damageData.get();
  // The test also fails at a speed of 2 or less, so a part that was on course and then slows down
  // is disarmed just like one that reverses.
  if (IsArmed() && _isMovingFastAndTrue && kind && kind->endDamagerWhenTravellingWrongDirection &&
      !IsLastVelocityFastAndTrue())
    Disable();
}

void CollisionDamager::Sweep(Vector3 centre) {
  if (!_unit) return;
  const int layer = _unit->IsHero() ? kEnemyLayer : kPlayerLayer;
  // The whole path since the previous step, not only the present pose.
  Physics::OverlapCapsule(_lastCentre, centre, _damageData->range, _overlaps, 1 << layer);
  // Counters are settled before any victim is touched, so a sweep that meets an armed opposing
  // part deals no damage at all, whatever the order of the colliders.
  if (_damageData->canBeOverridenByCounterDamage)
    for (Collider* c : _overlaps)
      if (TryCounter(c->GetComponentInParent<CollisionDamager>())) return;
  const FactionType faction = _unit->Faction();
  for (Collider* c : _overlaps) {
    // Asked again for each collider, because the damage dealt to one victim runs other code that
    // may disarm this part.
    if (!IsArmed()) return;
    Health* h = c->GetComponentInParent<Health>();
    if (!h || !h->GetUnit()) continue;
    // A body usually has several colliders leading to the same Health; the victim list keeps it to
    // one hit. The sweep centre stands in for the contact point.
    if (h->GetUnit()->Faction() != faction && !HasAlreadyHit(h)) TryDamageEnemy(centre, c, h);
  }
}

void CollisionDamager::LandHit(Health* h) {
  const DamageData* kind = _damageData.get();
  // Runs before the damage is dealt, so the killing blow still shakes and counts, while striking a
  // body that is already dead does neither.
  if (h->IsAlive()) {
    if (auto* shake = CameraShake::Instance()) shake->ShakeRumble(0.26f, 0.5f, 1.0f, 1.0f);
    if (auto* timeManager = TimeManager::Instance(); timeManager && kind->causeStutter) timeManager->Stutter();
    // Every hit that lands counts, whichever of the sweep or the contact finds the victim first
    // (each victim once per arming); counting only contacts would let a good sweep starve the combo.
    if (auto* combos = ComboManager::Instance(); combos && kind->isHeroDamage)
      if (ComboCounter* counter = combos->Counter(PlayerNumber())) counter->IncreaseComboCount(1);
  }
}

void CollisionDamager::Hit(Health* h, Rigidbody* body, Vector3 point, int direction) {
  DamageData* kind = _damageData.get();
  if (kind->dealDamageToBodySound)
    EffectSoundBankExtenstions::Play(kind->dealDamageToBodySound.get(), transform()->position());
  // Listed before TakeDamage, so anything that runs from there already finds this victim marked as
  // hit.
  _alreadyHitHealths.push_back(Ref<Health>(h));
  const int p = PlayerNumber();
  // With a velocity of (6, 0, 0), a velocitySpeedM of 0.5 and an extra force of (2, 1, 0), the
  // knock is (5, 1, 0).
  const Vector3 knock = _lastVelocity * kind->velocitySpeedM + kind->GetExtraForce(Facing(), direction, p);
  Damage damage(_unit.get(), Amount(), kind->damageType, body, point, knock, _rigidbody.get(), kind->explosionForce,
                kind);
  h->TakeDamage(damage);
  // Comes on top of the knock in the damage record: the struck body also gains the part's full
  // velocity.
  if (body) body->SetVelocity(body->velocity() + _lastVelocity);
  if (_movement) _movement->HasDealtDamageTo(h);
}

void CollisionDamager::TryDamageEnemy(Vector3 point, Collider* c, Health* h) {
  if (!_damageData || !h || !h->GetUnit()) return;
  const DamageData* kind = _damageData.get();
  const float attackerX = AttackerX();
  const int facing = Facing();
  int direction = static_cast<int>(Mathf::Sign(point.x - attackerX));
  const int side = static_cast<int>(Mathf::Sign(h->GetUnit()->Position().x - attackerX));
  // A one-way kind needs both the hit point and the victim in front. With the attacker at x 10
  // facing 1, a point at 10.5 passes, but a victim standing at 9.8 is refused.
  if (!kind->canDamageBothDirections && (direction != facing || side != facing)) return;
  LandHit(h);
  if (kind->canDamageBothDirections) {
    const Rigidbody* torso = _movement ? _movement->Torso() : nullptr;
    // A two-way kind pushes the victim away from the torso, wherever the sweep centre was. With
    // the torso at 10, the point at 10.3 and the victim at 9, the direction changes from 1 to -1.
    direction =
        static_cast<int>(Mathf::Sign(h->GetUnit()->Position().x - (torso ? torso->worldCenterOfMass().x : attackerX)));
  }
  Hit(h, c ? c->attachedRigidbody() : nullptr, point, direction);
}

void CollisionDamager::OnCollisionEnter(const Collision& collision) {
  if (!IsArmed() || !_unit || collision.contactCount() == 0) return;
  if (collision.relativeVelocity().magnitude() <= _minVelocity) return;
  const DamageData* kind = _damageData.get();
  const Vector3 point = collision.GetContact(0).point;
  const float attackerX = AttackerX();
  const int facing = Facing();
  const int direction = static_cast<int>(Mathf::Sign(point.x - attackerX));
  if (!kind || (!kind->canDamageBothDirections && direction != facing)) return;
  Rigidbody* other = collision.rigidbody();
  // Looks on the struck body itself, whereas the sweep also searches the parents of each collider.
  if (kind->canBeOverridenByCounterDamage && other && TryCounter(other->GetComponent<CollisionDamager>())) return;
  Collider* c = collision.collider();
  Health* h = c->GetComponentInParent<Health>();
  // alwaysDamageOnContact waives only the rule that the victim must stand in front; the contact
  // point has already had to pass the facing test above.
  if (h && h->GetUnit() && h->GetUnit()->Faction() != _unit->Faction() && !HasAlreadyHit(h) &&
      (kind->alwaysDamageOnContact || kind->canDamageBothDirections ||
       static_cast<int>(Mathf::Sign(h->GetUnit()->Position().x - attackerX)) == facing)) {
    LandHit(h);
    Hit(h, other, point, direction);
  }
  // A breakable prop takes its own hit, also when it belongs to the character just hit.
  if (IDamageableProp* prop = c->GetComponentInParent<IDamageableProp>()) {
    const int p = PlayerNumber();
    const float bonus = _movement ? _movement->DamageBonus() : 0.0f;
    // Scales with the base damage: at 2 the factor is 0.4 + 0.66 = 1.06, so a velocity of (5, 0,
    // 0) and an extra force of (10, 0, 0) give (6.3, 0, 0).
    const Vector3 knock =
        _lastVelocity * (0.4f + 0.33f * kind->BaseDamage(bonus)) + kind->GetExtraForce(facing, direction, p) * 0.1f;
    Damage damage(_unit.get(), Amount(), DamageType::Melee, other, point, knock, _rigidbody.get(), kind->explosionForce,
                  _damageData.get());
    prop->TakeDamage(damage);
  }
}
