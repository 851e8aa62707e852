#pragma once
#include "states/SlowMovementMovementState.h"

// A dash along the floor towards an enemy, dodging through bodies, that hands over to an attack
// when it arrives, overshoots or runs out of time.
class ChargeForwardMovementMovementState : public SlowMovementMovementState {
  CO_OBJECT(ChargeForwardMovementMovementState, SlowMovementMovementState)
 public:
  Ref<CharacterMovementState> attackState;
  float chargeSpeed = 20.0f;
  bool furtherest = true;
  bool closest = false;
  // Above 0.3, the shortest charge once it re-aims.
  float minDistance = 0.0f;
  float maxDistance = 5.0f;
  float maxTime = 2.0f;
  float pausedStartTime = 0.0f;
  float zOffset = 0.0f;
  // Seconds since entry; past kReaimAfter the target follows the enemies every step.
  float counter = 0.0f;
  float targetX = 0.0f;
  int direction = 0;
  float startingXPosition = 0.0f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

 private:
  void Attack(CharacterMovement& character);
  void Reaim(CharacterMovement& character);
};
