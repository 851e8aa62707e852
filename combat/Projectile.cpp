/*
 * Launches a shot, keeps it flying and decides which contacts count as hits. Setup gives it a
 * shooter, a faction and a velocity; FixedUpdate then holds the speed, records it and runs down
 * the lifetime. Hits come from two sides, the overlap probe in CheckCurrentPositionForEnemies and
 * the physics contacts in OnCollisionEnter, and both pass a hostile victim to TryDealDamage first
 * and DealWithCollision second. The two paths share the enabled flag, the list of healths already
 * hit and the time of the last damaging hit.
 */
#include "combat/Projectile.h"

#include "character/CharacterMovement.h"
#include "character/FollowTransform.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/CollisionDamager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(Projectile, Behaviour) {}

namespace {
// This is a layer number, compared with layer(), while kProbeMask is a set of layer bits for
// overlap queries. The probe mask names no ground layer.
constexpr int kGroundLayer = LayerMasks::kGroundLayer;
constexpr int kProbeMask = LayerMasks::Default | LayerMasks::Player | LayerMasks::Enemy;
// A shot that neither ends nor embeds only reacts to contacts while still this fast.
constexpr float kMinLooseSpeed = 6.0f;
}  // namespace

void Projectile::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_speed", _speed);
  v.Field("_maintainSpeed", _maintainSpeed);
  v.Field("_setSpeedInitially", _setSpeedInitially);
  v.Field("_useRotationToCalculateVelocity", _useRotationToCalculateVelocity);
  v.Field("_setRotationInitially", _setRotationInitially);
  v.Field("_additionYStartingVelocity", _additionYStartingVelocity);
  v.Field("_additionZStartingAngularVelocity", _additionZStartingAngularVelocity);
  v.Field("heroMaterial", heroMaterial);
  v.Field("enemyMaterial", enemyMaterial);
  v.Field("neutralMaterial", neutralMaterial);
  v.Field("_damage", _damage);
  v.Field("_bodyImpactSound", _bodyImpactSound);
  v.Field("_wallImpactSound", _wallImpactSound);
  v.Field("_life", _life);
  v.Field("_destroyOnCollision", _destroyOnCollision);
  v.Field("_onlyCollideWithFloor", _onlyCollideWithFloor);
  v.Field("_groundBounces", _groundBounces);
  v.Field("_enemyHits", _enemyHits);
  v.Field("_damageInRadius", _damageInRadius);
  v.Field("_spawnOnDestroy", _spawnOnDestroy);
  v.Field("_spawnExplosionGroundOnDestroy", _spawnExplosionGroundOnDestroy);
  v.Field("_spawnExplosionAirOnDestroy", _spawnExplosionAirOnDestroy);
  v.Field("_explosionAirHeight", _explosionAirHeight);
  v.Field("_spawnOnEmbed", _spawnOnEmbed);
  v.Field("_deparentOnDestroy", _deparentOnDestroy);
  v.Field("_disableOnCollision", _disableOnCollision);
  v.Field("_embedOnCollision", _embedOnCollision);
  v.Field("_embeddedDistance", _embeddedDistance);
  v.Field("_embeddedForce", _embeddedForce);
  v.Field("_canHitMultipleTimes", _canHitMultipleTimes);
  v.Field("_multiHitRate", _multiHitRate);
  v.Field("_collisionRate", _collisionRate);
  v.Field("_causeStickiness", _causeStickiness);
  v.Field("_lockRotationInitially", _lockRotationInitially);
  v.Field("_follower", _follower);
}

void Projectile::SetDamage(DamageData* damage) { _damage = Ref<DamageData>(damage); }

GameObject* Projectile::ExplosionGroundOnDestroy() const { return _spawnExplosionGroundOnDestroy.get(); }

void Projectile::SetExplosionsOnDestroy(GameObject* ground, GameObject* air) {
  _spawnExplosionGroundOnDestroy = Ref<GameObject>(ground);
  _spawnExplosionAirOnDestroy = Ref<GameObject>(air);
}

void Projectile::Awake() {
  _rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
  // _groundBounces counts down as the shot bounces, so the starting value is kept for
  // OnCollisionStay to recognise a bouncing shot even after its last bounce.
  _originalGroundBounces = _groundBounces;
  _overlaps.reserve(16);
  _alreadyHitHealths.reserve(4);
}

// Drops the z part and brings the rest back to length one: (0.6, 0, 0.8) becomes (1, 0, 0). A shot
// pointing straight along z has nothing left to normalize and gets world right instead.
Vector3 Projectile::FlatForward() const {
  Vector3 f = transform()->forward();
  f.z = 0.0f;
  return f.sqrMagnitude() > 0.0f ? f.normalized() : Vector3::right;
}

CharacterMovement* Projectile::Shooter() const { return _unit ? _unit->Movement() : nullptr; }

// Puts the shot on the z = 0 plane and takes facing, faction and owner from the character. With a
// null character it faces right, has faction None and has no owner. The rotation is flattened
// before the velocity is worked out, because the velocity may be read from that rotation.
void Projectile::Setup(CharacterMovement* character) {
  Vector3 p = transform()->position();
  p.z = 0.0f;
  transform()->SetPosition(p);
  if (_setRotationInitially) transform()->SetForward(FlatForward());
  Rigidbody* rb = _rb.get();
  const int facing = character ? character->FacingDirection() : 1;
  if (rb && _setSpeedInitially) {
    // Without the rotation flag only the facing counts: speed 200 and facing -1 give (-200, 0, 0),
    // to which the upward start speed is added.
    const Vector3 dir = _useRotationToCalculateVelocity ? FlatForward() : Vector3::right * static_cast<float>(facing);
    rb->SetVelocity(dir * _speed + Vector3::up * _additionYStartingVelocity);
  }
  // The spin is added to what the body already has, and its sign follows the facing, so a shot to
  // the left turns the opposite way from one to the right.
  if (rb)
    rb->SetAngularVelocity(rb->angularVelocity() +
                           Vector3::forward * (_additionZStartingAngularVelocity * static_cast<float>(facing)));
  Unit* unit = character ? character->GetUnit() : nullptr;
  if (heroMaterial || enemyMaterial) ApplyFactionMaterial(unit ? unit->Faction() : FactionType::None);
  _faction = unit ? unit->Faction() : FactionType::None;
  _unit = Ref<Unit>(unit);
}

void Projectile::ApplyFactionMaterial(FactionType faction) {
  std::shared_ptr<Material> m;
  switch (faction) {
    case FactionType::Hero: m = heroMaterial; break;
    case FactionType::Enemy: m = enemyMaterial; break;
    case FactionType::Neutral: m = neutralMaterial; break;
    case FactionType::None: return;
  }
  for (Renderer* r : GetComponentsInChildren<Renderer>()) {
    GameObject* go = r->gameObject();
    // Parts with these tags keep their own material.
    if (go->CompareTag("Decoration") || go->CompareTag("Weapon")) continue;
    r->SetMaterial(m);
  }
}

// Hero becomes Enemy, and every other value, Enemy included, becomes Hero or Enemy by the same
// test: Neutral and None turn into Enemy. _unit stays the same, so an enemy's reversed shot can
// strike the enemy who fired it, as their factions now differ.
void Projectile::ReverseFaction() {
  _faction = _faction == FactionType::Enemy ? FactionType::Hero : FactionType::Enemy;
}

void Projectile::Start() {
  // Flattened again, so the rule also holds for a shot that was turned after Setup or never went
  // through it.
  if (_setRotationInitially) transform()->SetForward(FlatForward());
  if (_lockRotationInitially && _rb) _rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  // A template may hold its collider off so that the spawn probe alone decides the first contact.
  std::vector<Collider*> colliders = GetComponentsInChildren<Collider>(true);
  if (!colliders.empty()) colliders.front()->SetEnabled(true);
}

void Projectile::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (Rigidbody* rb = _rb.get()) {
    // This replaces the whole velocity on each step, so gravity and the extra upward start speed
    // do not build up while _maintainSpeed is set.
    if (_maintainSpeed) rb->SetVelocity(transform()->forward() * _speed);
    // Contacts read this saved value instead of the body's velocity, which the impact itself may
    // already have changed.
    _lastVelocity = rb->velocity();
  }
  _life -= dt;
  // A shot that runs out of time is destroyed directly, not through End, so it leaves no spawned
  // object and no explosion.
  if (_life <= 0.0f) {
    Object::Destroy(gameObject());
    return;
  }
  if (_canHitMultipleTimes) {
    _multiHitCounter += dt;
    if (_multiHitCounter > _multiHitRate) {
      // Subtracting the rate keeps the surplus for the next round: 0.21 against a rate of 0.2
      // leaves 0.01. Emptying the list lets the same health be hit again by a contact.
      _multiHitCounter -= _multiHitRate;
      _alreadyHitHealths.clear();
    }
  }
}

// Before the first damaging hit the time stamp is 0, which is "never", not the start of the game: a
// shot fired in the first moments of a scene must still hit.
float Projectile::SinceLastHit() const { return _lastCollisionTime > 0.0f ? Time::time() - _lastCollisionTime : 1e30f; }

// Without a health or a unit there is no victim. An enemy's shot may hit other enemies but not its
// own shooter, while a hero's shot passes over all heroes.
bool Projectile::IsHostile(const Health* health) const {
  const Unit* u = health ? health->GetUnit() : nullptr;
  if (!u) return false;
  return u->Faction() != _faction || (u->Faction() == FactionType::Enemy && u != _unit.get());
}

bool Projectile::HasHit(const Health* health) const {
  for (const Ref<Health>& h : _alreadyHitHealths)
    if (h.get() == health) return true;
  return false;
}

FollowTransform* Projectile::Follower() const { return _follower.get(); }
void Projectile::SetFollower(FollowTransform* follower) { _follower = Ref<FollowTransform>(follower); }

void Projectile::CheckCurrentPositionForEnemies(float range) {
  const Vector3 at = transform()->position();
  Physics::OverlapSphere(at, range, _overlaps, kProbeMask, QueryTriggerInteraction::Ignore);
  for (Collider* c : _overlaps) {
    // A hit can disable the shot, through _disableOnCollision or by embedding, and the remaining
    // colliders must then be left alone.
    if (!enabled()) return;
    Health* h = c->GetComponentInParent<Health>();
    if (!h || !IsHostile(h)) continue;
    // The probe keeps no victim list: a shot still enabled after a hit counts each collider.
    TryDealDamage(c, h, nullptr);
    DealWithCollision(c->ClosestPoint(at), c, c->GetComponentInParent<Rigidbody>(), h);
  }
}

void Projectile::OnCollisionEnter(const Collision& collision) {
  // Only damaging hits set the time stamp: after one at 3.0 s with a rate of 0.2, contacts up to
  // 3.2 s are ignored, whereas a wall contact starts no such pause.
  if (!enabled() || SinceLastHit() <= _collisionRate) return;
  if (!_destroyOnCollision && _lastVelocity.magnitude() <= kMinLooseSpeed) return;
  if (collision.contactCount() == 0) return;
  const ContactPoint& contact = collision.GetContact(0);
  // A contact passes only if its normal lies within about 72 degrees of straight up, which leaves
  // out walls and ceilings.
  if (_onlyCollideWithFloor && contact.normal.y <= 0.3f) return;
  if (auto* effects = EffectsController::Instance())
    effects->MakeSparks(transform(), Vector3::zero, _lastVelocity * -0.25f, 10, 0.5f, _faction);
  Collider* c = collision.collider();
  Health* h = c ? c->GetComponentInParent<Health>() : nullptr;
  if (h && !HasHit(h) && IsHostile(h)) {
    TryDealDamage(c, h, &collision);
    DealWithCollision(contact.point, c, collision.rigidbody(), h);
  } else if (c && c->gameObject()->layer() == kGroundLayer) {
    EffectSoundBankExtenstions::Play(_wallImpactSound.get(), transform()->position());
    DealWithCollision(contact.point, c, collision.rigidbody(), nullptr);
  }
  // Props are checked separately from characters and ground, and take a fixed amount of 1 that
  // does not depend on _damage.
  if (IDamageableProp* prop = c ? c->GetComponentInParent<IDamageableProp>() : nullptr) {
    Damage damage(_unit.get(), 1.0f, DamageType::Bullet, collision.rigidbody(), contact.point, _lastVelocity * 0.13f,
                  _rb.get(), 1.0f, nullptr);
    prop->TakeDamage(damage);
  }
}

void Projectile::OnCollisionStay(const Collision& collision) {
  // OnCollisionEnter applies its own _collisionRate as well, so the longer of the two pauses after
  // a damaging hit decides.
  if (_originalGroundBounces > 0 && SinceLastHit() > 0.1f) OnCollisionEnter(collision);
}
