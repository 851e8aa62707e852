#pragma once
#include "combat/IDamageableProp.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class DamageData;
class EffectSoundBank;
class GameObject;
class Rigidbody;

// A prop that breaks once when hit hard enough or damaged: chips, pre-cut pieces, and a fast prop
// hurts what it flies into (credited to whoever threw or fired it).
class BreakableProp : public Behaviour, public IDamageableProp {
  CO_OBJECT(BreakableProp, Behaviour)
 public:
  // Above this speed a breaking prop damages the body it hits.
  static constexpr float kDefaultDamageThreshold = 11.0f;

  void Fields(FieldVisitor& v) override;

  void TakeDamage(Damage& damage) override;
  // The character who threw or fired the prop.
  void SetUp(CharacterMovement* character);
  CharacterMovement* Thrower() const { return _character.get(); }
  // May drop the prop's present, once.
  void LuckyBullet(float chance);
  bool IsBroken() const { return _broken; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  friend class PropsTestAccess;
  void DamageWhatItHit(Rigidbody* other, Vector3 point);
  void BreakApart(Vector3 velocity, Vector3 point);

  float _breakForce = 8.0f;
  Ref<EffectSoundBank> _breakSound;
  Ref<Rigidbody> _rigidbody;
  Vector3 _lastVelocity;
  bool _broken = false;
  bool _canBreakOnGround = false;
  bool _breakIntoWoodChips = false;
  bool _breakIntoWhiteChips = false;
  bool _breakIntoGlassChips = false;
  bool _breakIntoPieces = true;
  Ref<GameObject> _piecesHolder;
  float _pieceShatterRadius = 0.4f;
  float _pieceShatterVelocityM = 0.5f;
  bool _canCauseDamage = false;
  Ref<DamageData> _damageData;
  float _canCauseDamageThreshold = kDefaultDamageThreshold;
  // Authored but unused: the wood-chip break always uses its own fixed chance.
  float _chanceToSpawnPresent = 0.2f;
  Ref<GameObject> _presentPrefab;
  Ref<CharacterMovement> _character;
};
