#pragma once
#include <memory>
#include <vector>

#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Collider;
class Collision;
class DamageData;
class EffectSoundBank;
class FollowTransform;
class GameObject;
class Health;
class Material;
class Rigidbody;
class Unit;

// A shot body: flies at its speed, hits the first hostile character it touches, then ends, bounces,
// passes on or embeds itself through a joint, as its flags say. The body should use continuous
// collision detection so that a fast shot cannot skip through a thin wall between two steps.
class Projectile : public Behaviour {
  CO_OBJECT(Projectile, Behaviour)
 public:
  std::shared_ptr<Material> heroMaterial, enemyMaterial, neutralMaterial;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  void Setup(CharacterMovement* character);
  void ReverseFaction();
  void CheckCurrentPositionForEnemies(float range);
  void TryDealDamage(Collider* collider, Health* health, const Collision* collision);
  void DealWithCollision(Vector3 point, Collider* collider, Rigidbody* otherBody, Health* health);
  bool HasHitSomething() const { return _lastCollisionTime > 0.1f; }
  FactionType Faction() const { return _faction; }
  Unit* GetUnit() const { return _unit.get(); }
  void SetDamage(DamageData* damage);
  int GroundBounces() const { return _groundBounces; }
  int EnemyHits() const { return _enemyHits; }
  GameObject* ExplosionGroundOnDestroy() const;
  // The follower object (a trail) that flies with the shot.
  FollowTransform* Follower() const;
  void SetFollower(FollowTransform* follower);
  // The blasts left on the ground and in the air when the shot ends.
  void SetExplosionsOnDestroy(GameObject* ground, GameObject* air);

 private:
  // The hostility rule shared by every hit test.
  bool IsHostile(const Health* health) const;
  bool HasHit(const Health* health) const;
  float SinceLastHit() const;
  void DamageOne(Health* health, Rigidbody* damagedBody, bool countCombo);
  void DamageAround(Vector3 centre);
  // Glue on the struck part and on every part of an enemy close to where it struck.
  void GlueAround(Collider* collider, const Collision* collision);
  void End();
  void Embed(Vector3 point, Collider* collider, Rigidbody* otherBody, Health* health);
  void IgnoreCollisionsWith(const std::vector<Collider*>& others);
  void ApplyFactionMaterial(FactionType faction);
  Vector3 FlatForward() const;
  CharacterMovement* Shooter() const;

  Ref<Rigidbody> _rb;
  float _speed = 200.0f;
  bool _maintainSpeed = true;
  bool _setSpeedInitially = true;
  bool _useRotationToCalculateVelocity = true;
  bool _setRotationInitially = true;
  float _additionYStartingVelocity = 0.0f;
  float _additionZStartingAngularVelocity = 0.0f;
  Ref<DamageData> _damage;
  Ref<EffectSoundBank> _bodyImpactSound;
  Ref<EffectSoundBank> _wallImpactSound;
  FactionType _faction = FactionType::None;
  Ref<Unit> _unit;
  float _life = 2.5f;
  Vector3 _lastVelocity;
  bool _destroyOnCollision = true;
  bool _onlyCollideWithFloor = false;
  int _groundBounces = 0;
  int _originalGroundBounces = 0;
  int _enemyHits = 0;
  bool _damageInRadius = false;
  Ref<GameObject> _spawnOnDestroy;
  Ref<GameObject> _spawnExplosionGroundOnDestroy;
  Ref<GameObject> _spawnExplosionAirOnDestroy;
  float _explosionAirHeight = 1.5f;
  Ref<GameObject> _spawnOnEmbed;
  Ref<GameObject> _deparentOnDestroy;
  bool _disableOnCollision = true;
  bool _embedOnCollision = false;
  float _embeddedDistance = 0.15f;
  float _embeddedForce = 50.0f;
  // A follower object (a trail) switched off when the shot embeds and removed with it.
  Ref<FollowTransform> _follower;
  float _lastCollisionTime = 0.0f;
  std::vector<Ref<Health>> _alreadyHitHealths;
  bool _canHitMultipleTimes = false;
  float _multiHitRate = 0.2f;
  float _multiHitCounter = 0.0f;
  float _collisionRate = 0.2f;
  bool _causeStickiness = false;
  bool _lockRotationInitially = false;
  std::vector<Collider*> _overlaps;
};
