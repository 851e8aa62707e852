#pragma once
#include <memory>
#include <vector>

#include "combat/IDamageableProp.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class AttackIndicator;
class CharacterMovement;
class Collider;
class Damage;
class DamageData;
class Health;
class Material;
class PhysicMaterial;
class Renderer;
class Rigidbody;
class Unit;

// The hit volume of one striking body part (a fist, a foot, the head). Disarmed until an attack's
// animation event arms it for a moment; while armed it sweeps for hostile bodies in every physics
// step and hits what it touches, each victim once per arming. The enabled flag is the armed flag.
class CollisionDamager : public Behaviour {
  CO_OBJECT(CollisionDamager, Behaviour)
 public:
  Ref<Collider> endCollider;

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
  // The sweep centre in the part's own space.
  Vector3 LocalOffset() const { return _localOffset; }
  void SetLocalOffset(Vector3 offset) { _localOffset = offset; }
  // The look at rest and while armed, and the renderer that shows it.
  void SetLooks(Renderer* renderer, std::shared_ptr<Material> normal, std::shared_ptr<Material> hilight);

  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Awake() override;

 private:
  Vector3 SweepCentre() const;
  void Sweep(Vector3 centre);
  // Whether `other` is armed (another damager); when so, this one disarms, and so does `other` when
  // its own kind yields to counters too, so two such fists cancel whichever runs first.
  bool TryCounter(CollisionDamager* other);
  float AttackerX() const;
  int Facing() const;
  int PlayerNumber() const;
  float Amount() const;
  // The rumble and the stutter of a landed hit on a living victim.
  void LandHit(Health* h);
  // The sound, the victim list, the damage record and the push: the rest of every hit on a character.
  void Hit(Health* h, Rigidbody* body, Vector3 point, int direction);
  void TakeAttackIndicator();

  // Authored; the sweep's radius is the damage kind's range.
  float _range = 1.0f;
  // Put on endCollider while armed when the kind asks for less friction.
  Ref<PhysicMaterial> _lowFrictionMaterial;
  // Authored; disarming keeps whatever endCollider wears.
  Ref<PhysicMaterial> _normalFrictionMaterial;
  // Contacts at or below this relative speed do not hit.
  float _minVelocity = 1.0f;
  // Sweep centre in the part's own space.
  Vector3 _localOffset = Vector3(0, 0.33f, 0);
  // The part's look at rest and while armed, shown on `_renderer`; disarming keeps the armed look.
  std::shared_ptr<Material> _normalMaterial, _hilightMaterial;
  Ref<Renderer> _renderer;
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
  // The sweep centre at the previous physics step of this arming: each step's sweep covers the path
  // from there, so a fast part cannot pass through a body between two steps.
  Vector3 _lastCentre;
  // Kept between steps so the sweep allocates nothing.
  std::vector<Collider*> _overlaps;
  Ref<AttackIndicator> _attackIndicator;
};
