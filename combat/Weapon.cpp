/*
 * Aims, fires and strikes for a held object. Awake finds the wielder, the arm's body and its
 * damager among the parents, and OnEnable needs that wielder to pick a target and the melee data.
 * From then on FixedUpdate turns the arm through Aim and looks for victims through MeleeSweep.
 * Fire takes a separate path: it starts the FireGun coroutine, which calls Shoot once a round and
 * waits in between. Aim and ShotRotation share the target, which is picked only on enabling.
 */
#include "combat/Weapon.h"

#include "building/BreakableProp.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/CollisionDamager.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraShake.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(Weapon, Behaviour) {}

namespace {
constexpr int kPlayerLayer = LayerMasks::kPlayerLayer;
constexpr int kEnemyLayer = LayerMasks::kEnemyLayer;
constexpr float kSightXDistance = 28.0f;
// Our arm bodies run from the elbow (local +y) to the hand (local -y): the aiming couple pulls the
// hand end toward the aim and pushes the elbow end away, so the held object turns to the target.
const Vector3 kArmHandEnd(0, -1, 0);
const Vector3 kArmElbowEnd(0, 1, 0);
constexpr float kProbeRadius = 0.2f;
constexpr float kProbeBack = 0.2f;
}  // namespace

void Weapon::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("projectile", projectile);
  v.Field("firePoint", firePoint);
  v.Field("_fireRate", _fireRate);
  v.Field("_ammoCount", _ammoCount);
  v.Field("_fireSound", _fireSound);
  v.Field("_isMelee", _isMelee);
  v.Field("_automatticallyStartTargetting", _automatticallyStartTargetting);
  v.Field("_targettingOn", _targettingOn);
  v.Field("_sightYDistance", _sightYDistance);
  v.Field("_targettingForce", _targettingForce);
  v.Field("_screenshake", _screenshake);
  v.Field("_disableAfterFiring", _disableAfterFiring);
  v.Field("_alwaysFireAtTarget", _alwaysFireAtTarget);
  v.Field("_spawnProjectileAtRotation", _spawnProjectileAtRotation);
  v.Field("_alwaysFireHorizontal", _alwaysFireHorizontal);
  v.Field("_multiMeleeHit", _multiMeleeHit);
  v.Field("_multiMeleeHitRate", _multiMeleeHitRate);
  v.Field("_doesntNeedToBeFast", _doesntNeedToBeFast);
  v.Field("_canDoSelfHarm", _canDoSelfHarm);
  v.Field("_projectileInitialOverlapRange", _projectileInitialOverlapRange);
  v.Field("_muzzleFlash", _muzzleFlash);
}

void Weapon::Awake() {
  _character = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>(true));
  _armRigidbody = Ref<Rigidbody>(GetComponentInParent<Rigidbody>(true));
  _armCollisionDamager = Ref<CollisionDamager>(GetComponentInParent<CollisionDamager>(true));
  _overlaps.reserve(16);
}

void Weapon::Start() {
  if (::CharacterColors* colours = _character ? _character->CharacterColors() : nullptr)
    colours->SetupColors(gameObject());
}

void Weapon::OnEnable() {
  CharacterMovement* c = _character.get();
  if (!c) return;
  if (Unit* unit = c->GetUnit()) {
    UnitManager* units = UnitManager::Instance();
    // The search uses the facing of this moment. A weapon that stays enabled keeps its target even
    // when the wielder turns round.
    _targetUnit = Ref<Unit>(
        units ? units->FindNearestEnemyUnit(unit, c->FacingDirection(), kSightXDistance, _sightYDistance) : nullptr);
  }
  // A stunned wielder leaves the flag as it was.
  if (!c->IsStunned()) _targettingOn = _automatticallyStartTargetting;
  if (_isMelee) {
    const CharacterMovementState* state = c->CurrentMovementState();
    // Taken from the movement state current at enabling, so a state entered later has no effect
    // until the next enabling. Without data the sweep finds no victims.
    _meleeDamageData = state ? state->damageData : Ref<DamageData>();
    const char* found = _meleeDamageData ? "True" : "False";
    Debug::LogDebug("Enabled " + gameObject()->name() + " melee data " + found);
    // "True" can be fixed here because MeleeSweep logs the line only when it has melee data.
    _attackingLine = "attacking " + gameObject()->name() + " melee data True";
  }
}

void Weapon::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (_targettingOn) Aim(dt);
  if (_isMelee && _armCollisionDamager && _armCollisionDamager->enabled()) MeleeSweep(dt);
}

void Weapon::Aim(float dt) {
  Rigidbody* arm = _armRigidbody.get();
  const CharacterMovement* c = _character.get();
  // At zero force, the default, the arm gets neither push nor damping.
  if (!arm || !c || _targettingForce <= 0.0f) return;
  const Vector3 from = firePoint ? firePoint->position() : transform()->position();
  Vector3 d;
  float damping;
  if (const Unit* target = _targetUnit.get()) {
    // Aims 0.42 above the target's position. Dropping z keeps the push in the x-y plane, and
    // normalising makes its strength independent of distance.
    d = target->Position() + Vector3(0, 0.42f, 0) - from;
    d.z = 0.0f;
    d = d.normalized();
    damping = 5.0f;
  } else {
    // With no target the arm is held level in the facing direction, at 0.4 of the force and with
    // weaker damping.
    d = Vector3::right * static_cast<float>(c->FacingDirection()) * 0.4f;
    damping = 3.0f;
  }
  const Vector3 push = d * (_targettingForce * dt);
  Transform* t = arm->transform();
  // The two impulses are equal and opposite, so they turn the arm without shoving it along, and
  // the turn fades as the arm lines up with d.
  arm->AddForceAtPosition(push, t->TransformPoint(kArmHandEnd), ForceMode::Impulse);
  arm->AddForceAtPosition(-push, t->TransformPoint(kArmElbowEnd), ForceMode::Impulse);
  // Takes off part of the spin so the arm settles instead of swinging past: at a step of 0.02 s,
  // damping 5 leaves 90% of it.
  arm->SetAngularVelocity(arm->angularVelocity() * (1.0f - damping * dt));
}

void Weapon::MeleeSweep(float dt) {
  CollisionDamager* damager = _armCollisionDamager.get();
  const Rigidbody* arm = _armRigidbody.get();
  const Unit* own = _character ? _character->GetUnit() : nullptr;
  const FactionType faction = own ? own->Faction() : FactionType::None;
  // Without an arm body there is no speed to test, so only _doesntNeedToBeFast lets the tool hit.
  const bool fast = _doesntNeedToBeFast || (arm && arm->velocity().magnitude() > 6.0f);
  if (fast && _meleeDamageData) {
    Debug::LogDebug(_attackingLine);
    const Vector3 at = firePoint ? firePoint->position() : transform()->position();
    // Only the Hero faction sweeps the enemy layer; every other one, None included, sweeps the
    // player layer.
    const int mask = 1 << (faction == FactionType::Hero ? kEnemyLayer : kPlayerLayer);
    Physics::OverlapSphere(at, _meleeDamageData->range, _overlaps, mask, QueryTriggerInteraction::Ignore);
    for (Collider* c : _overlaps) {
      Health* h = c->GetComponentInParent<Health>();
      if (!h) continue;
      const Unit* victim = h->GetUnit();
      // A Health without a unit has no faction to compare, so it can be hit whoever holds the
      // weapon.
      if ((victim && victim->Faction() == faction) || damager->HasAlreadyHit(h)) continue;
      damager->TryDamageEnemy(at, c, h);
    }
  }
  if (!_multiMeleeHit) return;
  // Counts while the damager is enabled, whether or not the arm was fast enough to hit.
  _multiMeleeHitCounter += dt;
  if (_multiMeleeHitCounter >= _multiMeleeHitRate) {
    // Taking off 0.85 to 1.15 of the rate, not resetting to zero, makes the gaps uneven: a rate of
    // 0.25 loses 0.2125 to 0.2875. Clearing the list then lets the same victims be hit again from
    // the next step.
    _multiMeleeHitCounter -= _multiMeleeHitRate * (0.85f + Random::value() * 0.3f);
    damager->ClearAlreadyHits();
  }
}

void Weapon::Fire(CharacterMovement* character) {
  if (projectile) {
    // The count is passed by value, so _ammoCount is the size of each burst and does not run down.
    // FireGun plays the sound for each shot, hence the return.
    StartCoroutine(FireGun(character, _ammoCount));
    return;
  }
  EffectSoundBankExtenstions::Play(_fireSound.get(), transform()->position());
}

Quaternion Weapon::ShotRotation(const CharacterMovement* character) const {
  const Vector3 from = firePoint ? firePoint->position() : transform()->position();
  const Unit* target = _targetUnit.get();
  // _alwaysFireHorizontal wins over a target. With _alwaysFireAtTarget but no target, the shot
  // also goes level, in the facing direction.
  if (_alwaysFireAtTarget && target && !_alwaysFireHorizontal)
    return Quaternion::LookRotation((target->Position() + Vector3(0, 0.3f, 0) - from).normalized(), Vector3::up);
  if (_alwaysFireAtTarget || _alwaysFireHorizontal) {
    // The weapon's own wielder comes before the character passed in; with neither, the shot goes
    // toward +x.
    const CharacterMovement* wielder = _character ? _character.get() : character;
    const int facing = wielder ? wielder->FacingDirection() : 1;
    return Quaternion::LookRotation(Vector3::right * static_cast<float>(facing), Vector3::up);
  }
  return firePoint ? firePoint->rotation() : transform()->rotation();
}

void Weapon::Shoot(Ref<CharacterMovement>& character) {
  Transform* muzzle = firePoint ? firePoint.get() : transform();
  const Quaternion aim = ShotRotation(character.get());
  // Held by the muzzle, so it stays at the gun's end while the arm kicks back.
  if (GameObject* flash = _muzzleFlash.get()) Instantiate(flash, muzzle->position(), aim, muzzle);
  GameObject* copy = Instantiate(projectile.get(), muzzle->position(), aim);
  if (!copy) return;
  // Comes before the swap below, so the prop gets the shooter as passed in, stunned or not.
  if (BreakableProp* prop = copy->GetComponent<BreakableProp>()) prop->SetUp(character.get());
  // A stunned shooter cannot own its shots: the rest of the burst is the hero's.
  if (auto* units = UnitManager::Instance(); units && character && character->IsStunned()) {
    Unit* hero = units->GetHero();
    // With no hero to take over, the stunned shooter stays the owner.
    if (CharacterMovement* h = hero ? hero->Movement() : nullptr) character = Ref<CharacterMovement>(h);
  }
  Projectile* shot = copy->GetComponent<Projectile>();
  if (!shot) return;
  shot->Setup(character.get());
  // Setup has already run with the rotation from ShotRotation; this replaces it with the muzzle's
  // own.
  if (_spawnProjectileAtRotation) copy->transform()->SetRotation(muzzle->rotation());
  if (_canDoSelfHarm) shot->ReverseFaction();
  // The range acts only as a switch and both probes keep the 0.2 radius. The default 0.2 probes
  // once at the muzzle; 0.5, say, first probes 0.2 behind it, then at the muzzle if nothing was
  // hit.
  if (_projectileInitialOverlapRange > 0.21f) {
    const Vector3 back = muzzle->forward() * kProbeBack;
    copy->transform()->SetPosition(copy->transform()->position() - back);
    shot->CheckCurrentPositionForEnemies(kProbeRadius);
    copy->transform()->SetPosition(copy->transform()->position() + back);
    if (!shot->HasHitSomething()) shot->CheckCurrentPositionForEnemies(kProbeRadius);
  } else {
    shot->CheckCurrentPositionForEnemies(kProbeRadius);
  }
}

Routine Weapon::FireGun(CharacterMovement* character, int fireCount) {
  // Lives as long as the coroutine and goes to Shoot by reference, so a change of owner lasts for
  // the rest of the burst.
  Ref<CharacterMovement> shooter(character);
  while (fireCount > 0) {
    Shoot(shooter);
    // Counted down before the test below, so a burst of 3 switches the object off right after its
    // third shot. A count of 0 or less fires nothing and makes no sound.
    fireCount--;
    EffectSoundBankExtenstions::Play(_fireSound.get(), transform()->position());
    if (auto* shake = CameraShake::Instance(); shake && _screenshake > 0.0f)
      shake->ShakeRumble(0.18f, _screenshake, 1.0f, 1.0f);
    if (fireCount <= 0 && _disableAfterFiring) gameObject()->SetActive(false);
    co_yield WaitForSeconds{_fireRate};
  }
}
