#include "states/MoveInZMovementState.h"

#include "character/BodyAxes.h"
#include "character/CharacterMovement.h"
#include "character/LerpToZPosition.h"
#include "core/extensions/MiscExtensionsPhysics.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "states/BodySteering.h"

CO_REGISTER(MoveInZMovementState, CharacterMovementState) {}

void MoveInZMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("targetZ", targetZ);
}

void MoveInZMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  MiscExtensions::SetConstraint(torso, RigidbodyConstraints::FreezePositionZ, false);
  zDirection = targetZ - torso->worldCenterOfMass().z >= 0.0f ? 1 : -1;
  character.ForceFacingDirection(Random::value() < 0.5f ? -1 : 1);
}

void MoveInZMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float speed = character.RunSpeed();
  BodySteering::LerpZ(torso, speed * static_cast<float>(zDirection), Time::fixedDeltaTime() * 24.0f);
  Vector3 v = torso->velocity();
  v.x = BodyAxes::Forward(torso->transform()).x * speed * 0.7f;
  torso->SetVelocity(v);
  const float z = torso->worldCenterOfMass().z;
  const bool arrived = (zDirection > 0 && z >= targetZ) || (zDirection < 0 && z <= targetZ);
  if (arrived) {
    character.ExitState();
  } else if (time > 3.0f) {
    Debug::LogError("How did this take this long?");
    character.ExitState();
  }
}

void MoveInZMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                     float time) {
  CharacterMovementState::ExitState(character, input, physics, time);
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  if (targetZ - torso->worldCenterOfMass().z > 0.2f) {
    // Too far short of the lane to snap: walk the rest, depth still free.
    MiscExtensions::SetConstraint(torso, RigidbodyConstraints::FreezePositionZ, false);
    torso->gameObject()->AddComponent<LerpToZPosition>()->SetZTarget(targetZ);
    return;
  }
  Transform* t = torso->transform();
  Vector3 p = t->position();
  p.z = targetZ;
  t->SetPosition(p);
  MiscExtensions::SetConstraint(torso, RigidbodyConstraints::FreezePositionZ, true);
}
