/*
 * Plays a timed choking state that varies from one play to the next and may collapse once.
 * EnterState draws the moment of the roll, the spine strength and the animation speed; RunState
 * makes the roll and, if it succeeds, weakens the joints and twists the torso.
 * ConsiderExitingState then picks between getting up and a plain exit.
 */
#include "states/ChokingMovementState.h"

#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

CO_REGISTER(ChokingMovementState, TemporaryMovementState) {}

void ChokingMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("chanceToFallOver", chanceToFallOver);
  v.Field("tryFallOverTime", tryFallOverTime);
  v.Field("getUpState", getUpState);
}

void ChokingMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  TemporaryMovementState::EnterState(character, input, physics);
  // Scales the delay by 0.4 to 1.3, so 2 s becomes 0.8 to 2.6 s and a group does not drop
  // together. The field belongs to this copy, so the factors do not pile up over plays.
  tryFallOverTime *= 0.4f + 0.9f * Random::value();
  // Set after the base entry, so that this random strength, 0.5 to 1.5 times the authored one, is
  // the one that stays.
  physics.SetSpineJointForces(fullBodyJointFollowForceM * spineJointFollowForceM * (Random::value() + 0.5f));
  if (Animator* a = physics.GetAnimator()) a->SetSpeed(0.66f + 0.334f * Random::value());
}

void ChokingMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                    float time) {
  TemporaryMovementState::RunState(character, input, physics, time);
  if (_hasTriedToFallOver || time <= tryFallOverTime) return;
  // Set before the roll, so a failed roll is not repeated on the next step.
  _hasTriedToFallOver = true;
  if (Random::value() >= chanceToFallOver) return;
  const float f = fullBodyJointFollowForceM;
  physics.SetLegJointForces(f * legJointFollowForceM * (0.2f + 0.8f * Random::value()));
  physics.SetSpineJointForces(f * spineJointFollowForceM * (0.1f + 0.2f * Random::value()));
  physics.SetHeadJointForces(f * headJointFollowForceM * (0.2f + 0.8f * Random::value()));
  physics.SetArmsJointForces(f * armsJointFollowForceM * (0.2f + 0.8f * Random::value()));
  // Height keeping and leg correction would work against the fall, so both go off, and the state
  // gets an extra second for it.
  physics.SetMaintainHeightComponents(false);
  physics.SetLegCorrection(false);
  duration += 1.0f;
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  if (Random::value() < 0.6f)
    AddTorqueForTime::AddTorque(torso->gameObject(), 2, -4.0f + 8.0f * Random::value(), 0.4f, 0);
  else AddTorqueForTime::AddTorque(torso->gameObject(), 1, -6.0f + 12.0f * Random::value(), 0.6f, 0);
}

// The animator outlives this state, so the slowed speed must not carry over to the next one.
void ChokingMovementState::ExitState(CharacterMovement&, CharacterInput&, CharacterPhysics& physics, float) {
  if (Animator* a = physics.GetAnimator()) a->SetSpeed(1.0f);
}

void ChokingMovementState::ConsiderExitingState(CharacterMovement& character, CharacterInput& input,
                                                CharacterPhysics& physics, float time) {
  TemporaryMovementState::ConsiderExitingState(character, input, physics, time);
  // Ended by the base already: nothing more to decide on a copy that no longer runs.
  if (character.CurrentMovementState() != this) return;
  Rigidbody* torso = character.Torso();
  // An up.y below 0.5 means the torso leans more than 60 degrees from upright.
  const bool lying = torso && torso->transform()->up().y < 0.5f;
  if (getUpState && lying && !character.IsInAir(0.9f, 0.0f)) character.PlayMovementState(getUpState.get(), true);
  else character.ExitState();
}
