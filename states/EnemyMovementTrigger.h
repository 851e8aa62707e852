#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
class Collider;
class DamageData;
class EffectSoundBank;
class ShrinkAfterTime;
class Unit;

// A short-lived trap or strike zone: while it is fresh, every living character whose head (or any
// part) comes within `range` is caught once: hit in the owner's name, made to play the reaction
// state, and slowed, pushed, spun or given a fragile head as authored. Then the trap lives out its
// life and shrinks away or goes.
class EnemyMovementTrigger : public Behaviour {
  CO_OBJECT(EnemyMovementTrigger, Behaviour)
 public:
  float range = 0.6f;
  Vector3 offset;
  bool requireHead = true;
  bool requireRunning = false;
  bool alwaysIfRunning = false;
  bool triggerWithPlayerToo = false;
  Ref<Unit> owner;
  bool canClearAlreadyHit = false;

  // Per object.
  Vector3 originalSize;
  float clearCounter = 0.0f;

  void Fields(FieldVisitor& v) override;
  void Setup(Unit* newOwner);
  bool HasCaught(const CharacterMovement* character) const;
  // Plays the reaction on a character that damage may interrupt.
  void TriggerReactionState(CharacterMovement& character);
  // The reaction state, or the alternate of its first condition that fails for this character.
  CharacterMovementState* CalculateReactionState(CharacterMovement& character) const;

  void Start() override;
  void Update() override;

 protected:
  void Awake() override;

 private:
  Ref<CharacterMovementState> _reactionState;
  Ref<DamageData> _damageData;
  float _life = 2.0f;
  float _effectTimeM = 1.0f;
  bool _zeroZ = true;
  float _movementM = 1.0f;
  Vector3 _addForce;
  float _addXTorque = 0.0f;
  bool _growFromTiny = false;
  bool _stickToGround = false;
  bool _makeHeadFragile = false;
  Ref<EffectSoundBank> _triggerSound;
  bool Catches(CharacterMovement* character, const Collider* collider) const;
  void Catch(CharacterMovement* character);
  void DealDamage(CharacterMovement* character);
  void Push(CharacterMovement* character);

  float _startingLife = 1.0f;
  Ref<ShrinkAfterTime> _shrink;
  std::vector<Ref<CharacterMovement>> _alreadyHitCharacters;
  // Kept between frames so the catch allocates nothing.
  std::vector<Collider*> _overlaps;
  bool _saidNoOwner = false;
};
