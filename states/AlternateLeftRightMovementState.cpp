/*
 * Chooses the animation of a move by the character's facing, passing the right-hand case to the
 * base class.
 */
#include "states/AlternateLeftRightMovementState.h"

#include <string>

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"

CO_REGISTER(AlternateLeftRightMovementState, SlowMovementMovementState) {}

void AlternateLeftRightMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("leftStateName", leftStateName);
}

void AlternateLeftRightMovementState::PlayAnimation(CharacterMovement& character, CharacterPhysics& physics) {
  const int facing = character.FacingDirection();
  Debug::LogError("Play animation " + std::to_string(facing));
  // A facing of 0 counts as right.
  if (facing >= 0) {
    SlowMovementMovementState::PlayAnimation(character, physics);
    return;
  }
  // Starts on layer 0 from the beginning. With no animator or an empty name nothing is played, and
  // the base animation is not used instead.
  if (Animator* a = physics.GetAnimator(); a && !leftStateName.empty()) a->Play(leftStateName, 0, 0.0f);
}
