/*
 * Lets the body come to rest: entry damps the trunk once, RunState goes on damping it until
 * slowForTime, and once torso and head are nearly still the bodies are frozen. _frozen makes the
 * freeze happen once per copy and tells ExitState whether there is anything to undo. An enabled AI
 * with a target cuts the rest short after 0.3 s.
 */
#include "states/FakeDeathMovementState.h"

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(FakeDeathMovementState, CharacterMovementState) {}

void FakeDeathMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("getUpState", getUpState);
  v.Field("slowForTime", slowForTime);
  v.Field("slowM", slowM);
  v.Field("cannotBeInterruptedByDamage", cannotBeInterruptedByDamage);
}

void FakeDeathMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                        CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  if (slowForTime > 0.0f)
    for (Rigidbody* body : {character.Torso(), character.Spine1(), character.Spine2()}) ScaleVelocity(body, 0.7f);
}

void FakeDeathMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics& physics,
                                      float time) {
  // An enemy whose AI has a target gets up, dropping its damage protection first.
  if (const EnemyAI* ai = character.AI(); time > 0.3f && ai && ai->enabled() && ai->TargetUnit()) {
    Debug::LogDebug("Get up automatically ");
    // The protection goes even when no getUpState is set; the body then stays down, but damage may
    // interrupt it from here on.
    cannotBeInterruptedByDamage = false;
    if (getUpState) {
      character.PlayMovementState(getUpState.get(), true);
      return;
    }
  }
  Rigidbody* torso = character.Torso();
  Rigidbody* head = character.Head();
  // Both parts must be slow, so a still torso with a swinging head does not freeze yet. The 0.2 s
  // wait keeps a body that starts at rest from freezing on its first step.
  if (!_frozen && time > 0.2f && torso && head && torso->velocity().magnitude() < 0.07f &&
      head->velocity().magnitude() < 0.07f) {
    _frozen = true;
    physics.FreezeBodies();
  }
  if (time < slowForTime) {
    const float dt = Time::fixedDeltaTime();
    // With slowM at 10 and a step of 0.02 s the torso keeps 0.8 of its speed per step and each
    // spine part 0.9.
    ScaleVelocity(torso, 1.0f - slowM * dt);
    ScaleVelocity(character.Spine1(), 1.0f - 0.5f * slowM * dt);
    ScaleVelocity(character.Spine2(), 1.0f - 0.5f * slowM * dt);
  }
}

void FakeDeathMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                       float time) {
  if (_frozen) physics.UnfreezeJoints();
  CharacterMovementState::ExitState(character, input, physics, time);
}
