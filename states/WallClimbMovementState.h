#pragma once
#include "states/MobileMovementState.h"

// Clinging to a wall: pushed up and into it while the direction held at the start stays held; at
// the top of the wall a hop carries the body over.
class WallClimbMovementState : public MobileMovementState {
  CO_OBJECT(WallClimbMovementState, MobileMovementState)
 public:
  float upwardClimbForce = 200.0f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

 private:
  bool _clingingLeft = false;
  bool _clingingRight = false;
};
