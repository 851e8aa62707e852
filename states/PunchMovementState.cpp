#include "states/PunchMovementState.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "states/BodySteering.h"

CO_REGISTER(PunchMovementState, CharacterMovementState) {}

namespace {
// The speed along world right, with facing applied.
Vector3 Forward(float speed, int facing) { return Vector3::right * (speed * static_cast<float>(facing)); }
}  // namespace

void PunchMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("fullBodyAnimationState2", fullBodyAnimationState2);
  v.Field("punchSpeed", punchSpeed);
}

void PunchMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  punchIndex = character.MoveIndex() + (character.FacingDirection() <= 0 ? 1 : 0);
  const bool right = punchIndex % 2 != 0;
  // Without a start time: the left jab's animation, which the base entry started, plays on.
  if (Animator* a = physics.GetAnimator()) a->Play(right ? fullBodyAnimationState2 : fullBodyAnimationState, 0);
  _punchingFist = Ref<Rigidbody>(right ? character.RightHand() : character.LeftHand());
  _otherFist = Ref<Rigidbody>(right ? character.LeftHand() : character.RightHand());
  // The sparks of a jab thrown at a run are a stub of the effects that shows nothing.
}

void PunchMovementState::PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                                       AnimationMessageData* data) {
  CharacterMovementState::PerformAction(character, physics, actionCount, data);
  if (Rigidbody* fist = _punchingFist.get()) fist->SetVelocity(Forward(punchSpeed, character.FacingDirection()));
  swingTime = Time::time();
  hasSwung = true;
}

void PunchMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics&, float time) {
  const float dt = Time::fixedDeltaTime();
  const int facing = character.FacingDirection();
  if (Rigidbody* fist = _punchingFist.get()) BodySteering::Lerp(fist, Forward(punchSpeed, facing), 14.0f * dt);
  if (Rigidbody* fist = _otherFist.get()) BodySteering::Lerp(fist, Forward(punchSpeed, -facing), 9.0f * dt);
  if (input.left || input.right)
    BodySteering::LerpX(character.Torso(), character.RunSpeed() * static_cast<float>(facing), 12.0f * dt);
  else BodySteering::StopX(character.Torso(), dt);
  if (hasSwung && Time::time() - swingTime > 0.04f) hasTriedToDealDamage = true;
  if (hasTriedToDealDamage) {
    // The next attack press, of this punch too, replaces it at once.
    canInterrupt = true;
    canInterruptWithSameState = true;
  }
  if (time > 0.35f) character.ExitState();
}
