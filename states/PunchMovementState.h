#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "states/CharacterMovementState.h"

class Rigidbody;

// A jab that alternates hands with the move-list counter (and with facing), thrusting the punching
// fist forward and pulling the other back. Its hits come from the fist damagers its animation arms.
class PunchMovementState : public CharacterMovementState {
  CO_OBJECT(PunchMovementState, CharacterMovementState)
 public:
  std::string fullBodyAnimationState2 = "PunchRight";
  float punchSpeed = 23.0f;
  // Even: a left-hand jab; odd: a right-hand jab.
  int punchIndex = 0;
  float swingTime = 0.0f;
  bool hasSwung = false;
  bool hasTriedToDealDamage = false;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  // The swing.
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;

  // This play's fists: the one thrust forward and the one pulled back.
  Rigidbody* PunchingFist() const { return _punchingFist.get(); }
  Rigidbody* OtherFist() const { return _otherFist.get(); }

 private:
  // Per play.
  Ref<Rigidbody> _punchingFist, _otherFist;
};
