/*
 * Moves the torso freely over the ground plane, with left and right on x and up and down on z.
 * EnterState lifts the z freeze and ExitState puts it back, so the depth movement lasts only as
 * long as the state. RunState blends the velocity toward the held direction, twists the torso to
 * face it and, if maintainHeightForce is positive, holds the centre of mass at a height above the
 * ground.
 */
#include "states/MoveInXZMovementState.h"

#include <cmath>

#include "character/BodyAxes.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "core/extensions/MiscExtensionsPhysics.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "states/BodySteering.h"

CO_REGISTER(MoveInXZMovementState, CharacterMovementState) {}

void MoveInXZMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("lerpSpeedStrength", lerpSpeedStrength);
  v.Field("facingForce", facingForce);
  v.Field("height", height);
  v.Field("maintainHeightForce", maintainHeightForce);
  v.Field("limitYVelocityLerpM", limitYVelocityLerpM);
}

void MoveInXZMovementState::CopyValues(const CharacterMovementState& source) {
  CharacterMovementState::CopyValues(source);
  // The cast fails for a source of another state type, and these fields then keep their current
  // values.
  if (auto* s = dynamic_cast<const MoveInXZMovementState*>(&source)) {
    lerpSpeedStrength = s->lerpSpeedStrength;
    facingForce = s->facingForce;
    height = s->height;
    maintainHeightForce = s->maintainHeightForce;
    limitYVelocityLerpM = s->limitYVelocityLerpM;
  }
}

void MoveInXZMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  if (Rigidbody* torso = character.Torso())
    MiscExtensions::SetConstraint(torso, RigidbodyConstraints::FreezePositionZ, false);
}

void MoveInXZMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                      float time) {
  CharacterMovementState::ExitState(character, input, physics, time);
  if (Rigidbody* torso = character.Torso())
    MiscExtensions::SetConstraint(torso, RigidbodyConstraints::FreezePositionZ, true);
}

void MoveInXZMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics&, float) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  const float speed = character.RunSpeed();
  Vector3 d = Vector3::zero;
  if (input.left) d += Vector3(-1, 0, 0);
  if (input.right) d += Vector3(1, 0, 0);
  if (input.up) d += Vector3(0, 0, 1);
  if (input.down) d += Vector3(0, 0, -1);
  // Keeps diagonals from being faster: left and up give about -0.71 on x and 0.71 on z. Opposite
  // keys have already cancelled out in the sum.
  d = d.normalized();
  BodySteering::LerpZ(torso, d.z * speed, dt * lerpSpeedStrength);
  BodySteering::LerpX(torso, d.x * speed, dt * lerpSpeedStrength);
  // A couple about the torso: pulled forward at its front, back at its back.
  Transform* t = torso->transform();
  // Equal and opposite pushes turn the torso without moving it along; the twist fades as its front
  // comes to point along d.
  const Vector3 turn = d * facingForce * dt;
  torso->AddForceAtPosition(turn, t->TransformPoint(BodyAxes::kForward), ForceMode::Impulse);
  torso->AddForceAtPosition(-turn, t->TransformPoint(-BodyAxes::kForward), ForceMode::Impulse);
  if (maintainHeightForce > 0.0f) {
    const Vector3 com = torso->worldCenterOfMass();
    constexpr int32_t kGround = LayerMasks::Ground;
    RaycastHit hit;
    // With no ground within 500 units below, the height is measured from y = 0.
    const float ground = Physics::SphereCast(com, 0.2f, Vector3::down, hit, 500.0f, kGround) ? hit.point.y : 0.0f;
    // Works as a spring: a centre of mass 0.2 below the target gets an upward push of 0.2 *
    // maintainHeightForce * dt, and one above it is pushed down.
    torso->AddForce(Vector3::up * (maintainHeightForce * (ground + height - com.y) * dt), ForceMode::Impulse);
    Vector3 v = torso->velocity();
    // The spring alone would keep bouncing, so vertical speeds beyond 0.3 are damped; slower drift
    // is left to the spring.
    if (std::fabs(v.y) > 0.3f) {
      v.y *= 1.0f - dt * limitYVelocityLerpM;
      torso->SetVelocity(v);
    }
  }
  // Movement purely in depth has no x part and keeps the last facing.
  if (d.x < 0.0f) character.ForceFacingDirection(-1);
  else if (d.x > 0.0f) character.ForceFacingDirection(1);
}
