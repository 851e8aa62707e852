/*
 * Lays a tumble over the base state's step: each fixed step adds a torque and a pair of opposite
 * pushes to the torso, then checks whether the head has come back up.
 */
#include "states/RollingMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(RollingMovementState, MobileMovementState) {}

void RollingMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                    float time) {
  MobileMovementState::RunState(character, input, physics, time);
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  const float facing = static_cast<float>(character.FacingDirection());
  torso->AddRelativeTorque(Vector3(200.0f * dt, 0, 0), ForceMode::Impulse);
  const Transform* t = torso->transform();
  // The two pushes cancel as a force and leave only a turn, whose direction flips with facing.
  torso->AddForceAtPosition(Vector3(0, 0, 50.0f * dt), t->TransformPoint(Vector3(-facing, 0, 0)), ForceMode::Impulse);
  torso->AddForceAtPosition(Vector3(0, 0, -50.0f * dt), t->TransformPoint(Vector3(facing, 0, 0)), ForceMode::Impulse);
  Rigidbody* head = character.Head();
  // The 0.2 s wait keeps a head that is still high at the start from ending the roll at once.
  if (time > 0.2f && head && head->velocity().y > 0.0f && head->position().y > torso->worldCenterOfMass().y + 0.2f)
    character.ExitState();
}
