/*
 * Carries a character through a tumble: entry can turn running speed into leg kicks and damp the
 * trunk, and each step first tests for a landing and then goes on damping and crying out. Land may
 * end the state or replace it with another, so RunState checks that this copy is still current
 * before touching anything more. Whichever way the state ends, ExitState can release the
 * electricity.
 */
#include "states/FallingMovementState.h"

#include <cmath>

#include "character/AddForceForTime.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(FallingMovementState, CharacterMovementState) {}

void FallingMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("minTime", minTime);
  v.Field("convertLegMovementToUpwardsMovement", convertLegMovementToUpwardsMovement);
  v.Field("getUpState", getUpState);
  v.Field("relaxState", relaxState);
  v.Field("releaseElectricity", releaseElectricity);
  v.Field("slowForTime", slowForTime);
  v.Field("cannotBeInterruptedByDamage", cannotBeInterruptedByDamage);
  v.Field("repeatVocalSound", repeatVocalSound);
  v.Field("repeatVocalDelay", repeatVocalDelay);
}

// Counts on from the previous due time, not from now, so the cries keep to the play's own clock.
// With a delay of 0.8 and a random value of 0.5 the next one is due 0.8 * 0.9 = 0.72 s later.
void FallingMovementState::NextVocalTime() {
  repeatVocalTriggerTime += repeatVocalDelay * (0.3f + Random::value() * 1.2f);
}

void FallingMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  Rigidbody* torso = character.Torso();
  if (convertLegMovementToUpwardsMovement && torso) {
    // The run's speed becomes a kick of the legs, the right one first.
    const float a = std::fabs(torso->velocity().x);
    // The kick goes against the facing direction and twice as far upwards: a torso moving at 4
    // along x while facing right gives (-4, 8, 0). The absolute value leaves the side to the
    // facing alone.
    const Vector3 kick(-a * static_cast<float>(character.FacingDirection()), 2.0f * a, 0.0f);
    if (Rigidbody* right = character.RightLeg()) AddForceForTime::AddForce(right->gameObject(), kick, 0.5f, true);
    if (Rigidbody* left = character.LeftLeg())
      if (AddForceForTime* push = AddForceForTime::AddForce(left->gameObject(), kick, 0.5f, true)) push->SetDelay(0.2f);
  }
  if (slowForTime > 0.0f)
    for (Rigidbody* body : {torso, character.Spine1(), character.Spine2()}) ScaleVelocity(body, 0.7f);
  // Sets the first due time ahead, so that no cry comes at the very start of the fall.
  if (repeatVocalSound) NextVocalTime();
}

void FallingMovementState::Land(CharacterMovement& character, float time) {
  Rigidbody* torso = character.Torso();
  // Before minTime even a body on the ground counts as falling, which keeps a launch from ending
  // as it leaves the floor.
  if (!torso || character.IsInAir(0.9f, 0.0f) || time < minTime) return;
  // At a speed of 5 or more the body tumbles on and is tested again next step; releaseElectricity
  // waives that limit.
  if (!(torso->velocity().magnitude() < 5.0f || releaseElectricity)) return;
  // An up.y above 0.66 means the torso leans less than about 49 degrees from upright, so no get-up
  // is needed. A stunned body without a relaxState matches no branch: it stays in this state and
  // is tested again each step until the stun is over.
  if (!getUpState || torso->transform()->up().y > 0.66f) character.ExitState();
  else if (!character.IsStunned()) character.PlayMovementState(getUpState.get(), true);
  else if (relaxState) character.PlayMovementState(relaxState.get(), true);
}

void FallingMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  Land(character, time);
  // A landing replaced this copy; nothing more of it runs.
  if (character.CurrentMovementState() != this) return;
  const float dt = Time::fixedDeltaTime();
  if (time < slowForTime) {
    // At a step of 0.02 s the torso keeps half its speed per step and the spine parts 0.7, far
    // stronger than the single damping on entry.
    ScaleVelocity(character.Torso(), 1.0f - 25.0f * dt);
    ScaleVelocity(character.Spine1(), 1.0f - 15.0f * dt);
    ScaleVelocity(character.Spine2(), 1.0f - 15.0f * dt);
  }
  if (repeatVocalSound && time > repeatVocalTriggerTime) {
    Debug::LogDebug(std::string("Play vocal sound  ") + (vocalSound ? "True" : "False"));
    NextVocalTime();
    EffectSoundBankExtenstions::Play(vocalSound.get(), character.Position());
  }
}

void FallingMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                     float time) {
  CharacterMovementState::ExitState(character, input, physics, time);
  // Comes after the base exit and does not depend on a landing: an interrupted fall releases it as
  // well.
  if (releaseElectricity) character.ReleaseElectricity();
}

void FallingMovementState::PerformAction(CharacterMovement&, CharacterPhysics& physics, int, AnimationMessageData*) {
  // Arms and legs follow the animation at 30 percent of this state's own forces. The base action
  // is not called.
  physics.SetArmsJointForces(armsJointFollowForceM * 0.3f);
  physics.SetLegJointForces(legJointFollowForceM * 0.3f);
}
