#pragma once
#include "engine/base/Ref.h"
#include "states/CharacterMovementState.h"

class GameObject;

// A boss move: the boss blasts off, hovers at `ascendHeight` over the ground while it steers back
// to the middle of the floor and faces the hero, summons rows of enemies that fly up from below the
// floor as human projectiles, then sinks and lands stunned.
class AscendMovementState : public CharacterMovementState {
  CO_OBJECT(AscendMovementState, CharacterMovementState)
 public:
  float ascendencyTime = 6.0f;
  float slowAmount = 20.0f;
  float ascendHeight = 6.5f;
  float blastOffSpeed = 10.0f;
  Ref<CharacterMovementState> humanProjectileState;
  Ref<GameObject> enemyTemplate;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  // The first call blasts off; every later one summons a row of `data->size` enemies.
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

  bool HasBlastedOff() const { return _hasBlastedOff; }
  bool HasRisen() const { return _hasRisen; }
  // The x of summon i of a row of n: from -7 to +7 of the world, or 0 for a row of one.
  static float SummonX(int i, int n);
  // The lowest of the heights off the ground under the torso and 10 either side.
  static float LowestHeightOffGround(const CharacterMovement& character);

 private:
  void Summon(CharacterMovement& character, int count);
  void SteerHeight(CharacterMovement& character, CharacterPhysics& physics, float time, float dt, Vector3& v);
  bool _hasBlastedOff = false;
  bool _hasRisen = false;
};
