#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class CharacterMovement;
class Collider;
class CollisionDamager;
class DamageData;
class EffectSoundBank;
class GameObject;
class Rigidbody;
class Transform;
class Unit;

// A held object inside a fighter's hand (pistol, knife, axe, ...): aims the holding arm at a target,
// fires bursts of copies of its projectile template, and, for melee tools, sweeps a sphere around
// its tip while the arm's fist damager is armed, sharing that damager's victim list.
class Weapon : public Behaviour {
  CO_OBJECT(Weapon, Behaviour)
 public:
  // A template object holding a Projectile; none for a tool that only sounds when fired.
  Ref<GameObject> projectile;
  Ref<Transform> firePoint;

  void Fields(FieldVisitor& v) override;

  void Fire(CharacterMovement* character);
  Routine FireGun(CharacterMovement* character, int fireCount);
  void StartTargetting() { _targettingOn = true; }
  void StopTargetting() { _targettingOn = false; }
  bool IsTargetting() const { return _targettingOn; }
  Unit* TargetUnit() const { return _targetUnit.get(); }
  // Counts up to the multi-hit rate between two hits of a repeating melee sweep.
  float MultiMeleeHitCounter() const { return _multiMeleeHitCounter; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Aim(float dt);
  void MeleeSweep(float dt);
  // The spawn rotation of the next shot.
  Quaternion ShotRotation(const CharacterMovement* character) const;
  void Shoot(Ref<CharacterMovement>& character);

  float _fireRate = 0.0f;
  int _ammoCount = 1;
  Ref<EffectSoundBank> _fireSound;
  bool _isMelee = false;
  bool _automatticallyStartTargetting = true;
  bool _targettingOn = false;
  float _sightYDistance = 3.0f;
  float _targettingForce = 0.0f;
  Ref<Unit> _targetUnit;
  Ref<CharacterMovement> _character;
  Ref<Rigidbody> _armRigidbody;
  float _screenshake = 0.3f;
  bool _disableAfterFiring = false;
  bool _alwaysFireAtTarget = false;
  bool _spawnProjectileAtRotation = false;
  bool _alwaysFireHorizontal = false;
  Ref<DamageData> _meleeDamageData;
  bool _multiMeleeHit = false;
  float _multiMeleeHitRate = 0.25f;
  bool _doesntNeedToBeFast = false;
  float _multiMeleeHitCounter = 0.0f;
  Ref<CollisionDamager> _armCollisionDamager;
  bool _canDoSelfHarm = false;
  float _projectileInitialOverlapRange = 0.2f;
  // Left at the muzzle by every shot: the flash a gun gives as it fires.
  Ref<GameObject> _muzzleFlash;
  // Kept between steps so the sweep allocates nothing.
  std::vector<Collider*> _overlaps;
  // The sweep's log line, made once per enabling.
  std::string _attackingLine;
};
