#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
class DamageData;
class EffectSoundBank;
class Unit;

// A short-lived strike zone: while it is fresh, every living character of another faction whose
// head comes within `range` is hit once in the owner's name and plays the reaction state. Then the
// zone lives out its life and goes away.
class EnemyMovementTrigger : public Behaviour {
  CO_OBJECT(EnemyMovementTrigger, Behaviour)
 public:
  float range = 0.6f;
  Vector3 offset;
  bool requireHead = true;
  bool triggerWithPlayerToo = false;
  Ref<CharacterMovementState> _reactionState;
  Ref<DamageData> _damageData;
  Ref<Unit> owner;
  float _life = 2.0f;
  float _effectTimeM = 1.0f;
  bool _zeroZ = true;
  Ref<EffectSoundBank> _triggerSound;

  void Fields(FieldVisitor& v) override;
  void Setup(Unit* newOwner);
  bool HasCaught(const CharacterMovement* character) const;

  void Update() override;

 protected:
  void Awake() override;

 private:
  bool Catches(CharacterMovement* character, const Collider* collider) const;
  void Catch(CharacterMovement* character);

  float _startingLife = 1.0f;
  std::vector<Ref<CharacterMovement>> _alreadyHitCharacters;
  // Kept between frames so the catch allocates nothing.
  std::vector<Collider*> _overlaps;
};
