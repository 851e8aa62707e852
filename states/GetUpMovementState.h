#pragma once
#include <string>

#include "states/CharacterMovementState.h"

// Getting up from lying face down or on the back: the matching clip, a brake on the torso, and a
// rolling correction that tips the torso toward upright until the clip says the character is up.
// The clip's events end it; a clip that is missing or has played out without ending it ends it too.
class GetUpMovementState : public CharacterMovementState {
  CO_OBJECT(GetUpMovementState, CharacterMovementState)
 public:
  // The torso's brake after entry, as every slow-moving state has it.
  float slowForTime = 0.3f;
  float slowAmount = 20.0f;
  std::string getUpFrontAnimationState;
  std::string getUpBackAnimationState;
  bool gettingUpFromFront = false;
  bool gettingUpFromBack = false;
  float correctionForce = 200.0f;
  float correctionTime = 0.4f;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  // The clip's "up" moment.
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;

 private:
  bool ClipIsOver(const CharacterPhysics& physics, float time) const;
};
