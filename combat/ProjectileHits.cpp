// What a projectile's hit does: to the victim (damage, radius damage, combo, stickiness) and to the
// projectile itself (bounce, pass-through, destruction with its explosion, embedding).
#include "character/AddForceForTime.h"
#include "character/CharacterMovement.h"
#include "character/ConsiderStickingBodyPart.h"
#include "character/FollowTransform.h"
#include "character/LayerMasks.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/DamageSide.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"
#include "sound/EffectSoundBankExtenstions.h"

namespace {
// The first two are layer numbers and the next two are bit masks, which is why End shifts
// kDefaultLayer before joining it to kGroundMask.
constexpr int kDefaultLayer = LayerMasks::kDefaultLayer;
constexpr int kGroundLayer = LayerMasks::kGroundLayer;
constexpr int kEnemyMask = LayerMasks::Enemy;
constexpr int kGroundMask = LayerMasks::Ground;
// Half sizes: the full box is 3.6 wide, 2 high and 10 deep.
const Vector3 kRadiusHalfExtents(1.8f, 1.0f, 5.0f);
// Glue splashes onto the parts this close to where it struck.
constexpr float kGlueRadius = 0.3f;

}  // namespace

// Needs _damage to be set, since the data is read without a check; TryDealDamage makes that check
// before either path leads here. The player number stays 0 unless the damage is a hero's and a
// PlayerInput is found at or above the shooter's unit.
void Projectile::DamageOne(Health* health, Rigidbody* damagedBody, bool countCombo) {
  DamageData* kind = _damage.get();
  CharacterMovement* shooter = Shooter();
  int player = 0;
  if (kind->isHeroDamage && _unit) {
    if (const PlayerInput* input = _unit->GetComponentInParent<PlayerInput>()) player = input->PlayerNumber();
    // Only the direct victim counts: a radius hit that reaches three more enemies still adds one
    // to the combo.
    if (auto* combos = ComboManager::Instance(); combos && countCombo)
      if (ComboCounter* counter = combos->Counter(player)) counter->IncreaseComboCount(1);
  }
  const float bonus = shooter ? shooter->DamageBonus() : 0.0f;
  const int s = _rb ? DamageSide(_rb->velocity().x) : 0;
  // The push is built from the shot's heading and its set _speed, not from the body's present
  // velocity: speed 200 with velocitySpeedM 0.1 gives 20 along forward, plus the extra force.
  const Vector3 velocity = transform()->forward() * (_speed * kind->velocitySpeedM) + kind->GetExtraForce(s, s, player);
  Damage damage(_unit.get(), kind->GetDamage(bonus, player), kind->damageType, damagedBody, transform()->position(),
                velocity, _rb.get(), kind->explosionForce, kind);
  health->TakeDamage(damage);
}

// The enemy layer picks the victims here. Each one is listed before it is damaged, so a character
// with many colliders is hurt once, and the direct victim is left out because TryDealDamage has
// already listed it.
void Projectile::DamageAround(Vector3 centre) {
  for (Collider* c : Physics::OverlapBox(centre, kRadiusHalfExtents, Quaternion::identity, kEnemyMask,
                                         QueryTriggerInteraction::Ignore)) {
    Health* h = c->GetComponentInParent<Health>();
    if (!h || HasHit(h)) continue;
    _alreadyHitHealths.emplace_back(h);
    DamageOne(h, nullptr, false);
  }
}

// Records the victim before anything else, as DamageAround relies on the list. A null collision
// means the hit came from the probe, so there is no struck body to pass on. Without damage data
// the hit still counts: the shooter is told, the time is stamped and the sound plays.
void Projectile::TryDealDamage(Collider* collider, Health* health, const Collision* collision) {
  _alreadyHitHealths.emplace_back(health);
  Rigidbody* body = collision ? collision->rigidbody() : nullptr;
  if (_damage) {
    DamageOne(health, body, true);
    if (_damageInRadius) {
      const bool hasContact = collision && collision->contactCount() > 0;
      DamageAround(hasContact ? collision->GetContact(0).point : collider->transform()->position());
    }
  }
  if (CharacterMovement* shooter = Shooter()) shooter->HasDealtDamageTo(health);
  // This stops later contacts, but the caller still goes on to DealWithCollision, which ends or
  // embeds the shot.
  if (_disableOnCollision) SetEnabled(false);
  _lastCollisionTime = Time::time();
  EffectSoundBankExtenstions::Play(_bodyImpactSound.get(), transform()->position());
  if (_causeStickiness) {
    Debug::LogDebug("Cause stickiness ");
    GlueAround(collider, collision);
  }
}

void Projectile::GlueAround(Collider* collider, const Collision* collision) {
  // A probe hit has no contact point to spread from, so only the struck part is glued.
  if (!collision) {
    if (auto* part = collider->GetComponentInParent<ConsiderStickingBodyPart>()) part->GuaranteeSticking();
    return;
  }
  if (Rigidbody* body = collision->rigidbody())
    if (auto* part = body->GetComponent<ConsiderStickingBodyPart>()) part->GuaranteeSticking();
  if (collision->contactCount() == 0) return;
  for (Collider* c : Physics::OverlapSphere(collision->GetContact(0).point, kGlueRadius, kEnemyMask))
    if (auto* part = c ? c->GetComponentInParent<ConsiderStickingBodyPart>() : nullptr) part->GuaranteeSticking();
}

// Bounces are spent on contacts without a health and _enemyHits on those with one. With 2 bounces
// and 1 enemy hit, two wall contacts and one victim are survived, and the next of either kind ends
// the shot. To strike again after passing a victim, the shot also needs _disableOnCollision off.
// With neither the destroy nor the embed flag set, it simply carries on.
void Projectile::DealWithCollision(Vector3 point, Collider* collider, Rigidbody* otherBody, Health* health) {
  if (_destroyOnCollision) {
    if (_groundBounces > 0 && !health) {
      _groundBounces--;
      return;
    }
    if (_enemyHits >= 1 && health) {
      _enemyHits--;
      return;
    }
    End();
  } else if (_embedOnCollision) {
    Embed(point, collider, otherBody, health);
  }
}

void Projectile::End() {
  Transform* parent = transform()->parent();
  const Vector3 at = transform()->position();
  if (GameObject* spawn = _spawnOnDestroy.get()) {
    // Each reference in this method is cleared before its object is used, so a second call cannot
    // spawn or release the same thing twice.
    _spawnOnDestroy = nullptr;
    Instantiate(spawn, at + Vector3(0, 0.25f, 0), Quaternion::identity, parent);
  }
  // With the default height of 1.5, a shot ending 1 above the ground takes the ground explosion
  // and one ending 3 above it takes the air explosion.
  const bool nearGround = Physics::Raycast(at, Vector3::down, _explosionAirHeight, kGroundMask | (1 << kDefaultLayer),
                                           QueryTriggerInteraction::Ignore);
  Ref<GameObject>& chosen = nearGround ? _spawnExplosionGroundOnDestroy : _spawnExplosionAirOnDestroy;
  if (GameObject* blast = chosen.get()) {
    chosen = nullptr;
    EffectsController::SpawnExplosion(blast, at, Shooter());
  }
  if (GameObject* kept = _deparentOnDestroy.get()) {
    _deparentOnDestroy = nullptr;
    // Moved out from under the shot first, or it would vanish with it instead of lasting two more
    // seconds.
    kept->transform()->SetParent(parent);
    Object::Destroy(kept, 2.0f);
  }
  Object::Destroy(gameObject());
}

// Switches off contact for every pair, so 2 own colliders against 15 others make 30 calls. A
// collider found in both lists is not paired with itself.
void Projectile::IgnoreCollisionsWith(const std::vector<Collider*>& others) {
  for (Collider* mine : GetComponentsInChildren<Collider>(true))
    for (Collider* other : others)
      if (other != mine) Physics::IgnoreCollision(mine, other);
}

void Projectile::Embed(Vector3 point, Collider* collider, Rigidbody* otherBody, Health* health) {
  // The spinning child is reset here once the spinner exists.
  if (FollowTransform* follower = _follower.get()) follower->SetEnabled(false);
  Rigidbody* rb = _rb.get();
  // Start may have frozen the rotation, which would keep the body from turning on its joint.
  if (rb) rb->SetConstraints(RigidbodyConstraints::None);
  // Saved before the shot is turned towards the host's centre of mass, so the host is pushed along
  // the line of flight. The shot's own push further down reads the new direction.
  const Vector3 forward = transform()->forward();
  if (otherBody) {
    otherBody->AddForceAtPosition(forward * 14.0f, point, ForceMode::Impulse);
    AddForceForTime::AddForce(otherBody->gameObject(), forward * (_embeddedForce * 5.0f), 0.2f, true);
    const Vector3 look = otherBody->worldCenterOfMass() - transform()->position();
    if (look.sqrMagnitude() > 0.0f) transform()->SetRotation(Quaternion::LookRotation(look, Vector3::up));
    // Vanishing together with the host's object joins here once the effects service offers it.
  }
  if (GameObject* spawn = _spawnOnEmbed.get()) {
    _spawnOnEmbed = nullptr;
    Instantiate(spawn, point, Quaternion::identity, transform()->parent());
  }
  AddForceForTime::AddForce(gameObject(), transform()->forward() * 10.0f, 0.3f, true);
  auto* joint = gameObject()->AddComponent<ConfigurableJoint>();
  joint->SetConnectedBody(otherBody);
  // Must be off for the connected anchor set next to be kept. That anchor is in the host's local
  // space, or in world space when there is no body to hold on to.
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedAnchor(otherBody ? otherBody->transform()->InverseTransformPoint(point) : point);
  // With the default 0.15, the point that far ahead of the shot's origin, in its local units, is
  // pinned to the struck point.
  joint->SetAnchor(Vector3(0, 0, 1) * _embeddedDistance);
  JointDrive drive;
  drive.positionSpring = 200.0f;
  drive.positionDamper = 2.0f;
  joint->angularXDrive = joint->angularYZDrive = joint->xDrive = joint->yDrive = joint->zDrive = drive;
  // On a body the position is locked and only the turning is springy; fixed to the world, the
  // position is held by the drive springs as well.
  if (otherBody) joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  // The shot now overlaps what it struck, and contacts would fight the joint. For a character, all
  // its colliders are ignored, not just those of the struck limb; for ground, only the pieces
  // within 0.2 of the point.
  if (health) {
    IgnoreCollisionsWith(health->GetComponentsInChildren<Collider>(true));
    health->AddEmbeddedObject(gameObject());
  } else if (otherBody) {
    IgnoreCollisionsWith(otherBody->GetComponentsInChildren<Collider>(true));
  } else if (collider && collider->gameObject()->layer() == kGroundLayer) {
    IgnoreCollisionsWith(Physics::OverlapSphere(point, 0.2f, kGroundMask, QueryTriggerInteraction::Ignore));
  } else if (collider) {
    IgnoreCollisionsWith(collider->GetComponentsInChildren<Collider>(true));
  }
  SetEnabled(false);
  if (FollowTransform* follower = _follower.get()) Object::Destroy(follower->gameObject(), _life);
  // _life is what the countdown has left: a shot that started with 2.5 and stuck after 0.5 stays
  // for 2 more seconds.
  Object::Destroy(gameObject(), _life);
}
