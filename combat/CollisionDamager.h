#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Collider;
class Damage;
class DamageData;
class Health;
class PhysicMaterial;
class Rigidbody;
class Unit;

// A prop that takes hits without being a character (breakable furniture).
class IDamageableProp {
 public:
  virtual ~IDamageableProp() = default;
  virtual void TakeDamage(Damage& damage) = 0;
};

// The hit volume of one striking body part (a fist, a foot, the head). Disarmed until an attack's
// animation event arms it for a moment; while armed it sweeps for hostile bodies in every physics
// step and hits what it touches, each victim once per arming. The enabled flag is the armed flag.
class CollisionDamager : public Behaviour {
  CO_OBJECT(CollisionDamager, Behaviour)
 public:
  float _range = 1.0f;
  Ref<Collider> endCollider;
  float _minVelocity = 1.0f;
  Vector3 _localOffset = Vector3(0, 0.33f, 0);

  void Fields(FieldVisitor& v) override;

  void Setup();
  void Enable(float time);
  void Disable();
  bool IsArmed() const { return enabled(); }
  void TryDamageEnemy(Vector3 point, Collider* c, Health* h);
  bool HasAlreadyHit(const Health* h) const;
  void ClearAlreadyHits() { _alreadyHitHealths.clear(); }
  bool IsLastVelocityFastAndTrue() const;
  Rigidbody* GetRigidbody() const { return _rigidbody.get(); }
  DamageData* GetDamageData() const { return _damageData.get(); }
  float EnableTime() const { return _enableTime; }

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Awake() override;

 private:
  Ref<Unit> _unit;
  Ref<CharacterMovement> _movement;
  Ref<Rigidbody> _rigidbody;
  Vector3 _lastVelocity;
  float _enableTime = -1.0f;
  Ref<DamageData> _damageData;
  int _comboIndex = -1;
  std::vector<Ref<Health>> _alreadyHitHealths;
  bool _isMovingFastAndTrue = false;
  bool _hasSetup = false;
};
