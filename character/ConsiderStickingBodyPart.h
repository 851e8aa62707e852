#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class EffectSoundBank;
class EnemyAI;
class Rigidbody;
class Unit;

// A body part of an enemy or a worker that may stick to a wall it hits: always while freshly
// covered in glue (floors too), and now and then while stunned when a hero's passive makes enemies
// stick to walls.
class ConsiderStickingBodyPart : public Behaviour {
  CO_OBJECT(ConsiderStickingBodyPart, Behaviour)
 public:
  // Above 1, a glued part sticks every time until the glue has worn down to 1.
  static constexpr float kGluedChance = 1.8f;
  static constexpr float kStunnedChance = 0.33f;
  // Steeper normals than this are floors, where only glue sticks.
  static constexpr float kFloorNormalY = 0.4f;

  void Fields(FieldVisitor& v) override;
  float ChanceToStick() const { return _chanceToStick; }
  void GuaranteeSticking();
  void BecomeLessSticky(float reduceSpeed);
  bool IsCoveredInGlue() const { return _isCoveredInGlue; }

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Awake() override;

 private:
  Ref<Unit> _unit;
  Ref<Rigidbody> _rigidbody;
  float _chanceToStick = 0.66f;
  bool _isCoveredInGlue = false;
  bool _originalLadderClimb = true;
  Ref<EffectSoundBank> _stickSound;
  Ref<EnemyAI> _ai;
  bool StickByStun() const;
};
