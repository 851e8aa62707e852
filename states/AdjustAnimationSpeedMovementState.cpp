/*
 * Sets the animator's speed once on entry from a base value, a random spread and a difficulty
 * bonus, and restores normal speed on exit.
 */
#include "states/AdjustAnimationSpeedMovementState.h"

#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(AdjustAnimationSpeedMovementState, SlowMovementMovementState) {}

void AdjustAnimationSpeedMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("speedM", speedM);
  v.Field("randomVarSpeedM", randomVarSpeedM);
  v.Field("difficulty1AdditionalSpeedM", difficulty1AdditionalSpeedM);
  v.Field("difficulty2AdditionalSpeedM", difficulty2AdditionalSpeedM);
}

void AdjustAnimationSpeedMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                                   CharacterPhysics& physics) {
  // The base entry runs first, so the speed chosen below is written after it.
  SlowMovementMovementState::EnterState(character, input, physics);
  // The random value is stretched from 0..1 to a factor of 1 to -1: with speedM 1 and a spread of
  // 0.2, a roll of 0.25 gives 1.1.
  float speed = speedM + randomVarSpeedM * (1.0f - 2.0f * Random::value());
  // Any other difficulty level adds nothing.
  if (PlayerPromotion::difficultyLevel == 1) speed += difficulty1AdditionalSpeedM;
  else if (PlayerPromotion::difficultyLevel == 2) speed += difficulty2AdditionalSpeedM;
  if (Animator* a = physics.GetAnimator()) a->SetSpeed(speed);
}

void AdjustAnimationSpeedMovementState::ExitState(CharacterMovement& character, CharacterInput& input,
                                                  CharacterPhysics& physics, float time) {
  // Before the base exit, so that the next state's entry may set its own speed.
  if (Animator* a = physics.GetAnimator()) a->SetSpeed(1.0f);
  SlowMovementMovementState::ExitState(character, input, physics, time);
}
