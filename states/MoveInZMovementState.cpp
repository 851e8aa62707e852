#include "states/MoveInZMovementState.h"

#include <cmath>
#include <limits>

#include "character/AssignCharacterLayers.h"
#include "character/BodyAxes.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/LerpToZPosition.h"
#include "core/extensions/MiscExtensionsPhysics.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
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
  const Vector3 com = torso->worldCenterOfMass();
  zDirection = targetZ - com.z >= 0.0f ? 1 : -1;
  int facing = Random::value() < 0.5f ? -1 : 1;
  // The walk drifts along x as it goes; facing a wall nearer than that drift (an elevator sits in
  // the floor's corner), it would grind along the wall and run out of time, so it turns away.
  const float drift = std::fabs(targetZ - com.z) * 0.7f + 0.5f;
  RaycastHit hit;
  // Probed half way along the walk: the cab itself lies beyond the ends of the floor's walls.
  const Vector3 probe(com.x, com.y, (com.z + targetZ) * 0.5f);
  if (Physics::Raycast(probe, Vector3(static_cast<float>(facing), 0, 0), hit, drift, LayerMasks::Ground))
    facing = -facing;
  character.ForceFacingDirection(facing);
  _passingThrough = false;
}

void MoveInZMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  // Fighters stand with their depth locked, so one in the way is a wall the walk cannot push in z:
  // the walk passes through fighters (as a dodge does) and still stands on floors and meets walls.
  // Set at the first step: a character spawned into the walk sorts its layers at its first frame.
  if (!_passingThrough) {
    _passingThrough = true;
    if (auto* layers = character.GetComponent<AssignCharacterLayers>())
      layers->StartDodging(std::numeric_limits<float>::infinity());
  }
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
  if (auto* layers = character.GetComponent<AssignCharacterLayers>()) layers->StopDodging();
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
