#pragma once
#include "states/CharacterMovementState.h"

class Transform;

// Climbing a ladder rung by rung: the torso is steered up, down or along the ladder while each hand
// is pushed toward the rung it grips; the joints carry the rest of the body.
class ClimbingMovementState : public CharacterMovementState {
  CO_OBJECT(ClimbingMovementState, CharacterMovementState)
 public:
  Ref<EffectSoundBank> ladderClimbSound;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void SetLadder(CharacterMovement& character, Ladder* ladder) override;

  bool CheckForLadder(Vector3 point) const;
  static bool CheckForGround(Vector3 point);

  Ladder* CurrentLadder() const { return _ladder.get(); }
  int RungIndex() const { return _rungIndex; }
  int LeftHandRung() const { return _leftRung; }
  int RightHandRung() const { return _rightRung; }
  float ArmCounter() const { return _armCounter; }

 private:
  float _climbRate = 0.3f;
  Ref<Ladder> _ladder;
  // The rungs the hands hold, as indices into the ladder (clamped by it when read).
  int _leftRung = 0;
  int _rightRung = 0;
  float _armCounter = 0.0f;
  int _rungIndex = -8;

  void PushHands(CharacterMovement& character, float dt);
};
