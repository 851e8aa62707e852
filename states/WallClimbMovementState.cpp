/*
 * Runs a climb along a wall as one movement state. Entering records which directions are held;
 * each run lets the base state act first, then looks in turn for a jump, a released direction and
 * a wall at the side. The climb continues only while two probes both find the wall; otherwise the
 * state is left, after a hop if a third, lower probe still hits.
 */
#include "states/WallClimbMovementState.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(WallClimbMovementState, MobileMovementState) {}

void WallClimbMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("upwardClimbForce", upwardClimbForce);
}

void WallClimbMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                        CharacterPhysics& physics) {
  MobileMovementState::EnterState(character, input, physics);
  _clingingLeft = input.left;
  _clingingRight = input.right;
}

void WallClimbMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                      float time) {
  MobileMovementState::RunState(character, input, physics, time);
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  Vector3 d = Vector3::zero;
  if (input.left) d += Vector3(-1, 0, 0);
  if (input.right) d += Vector3(1, 0, 0);
  // Checked before the 0.2 s wait below, so a jump works from the first step of the climb.
  if (input.PressJumpFixedUpdate()) {
    canInterrupt = true;
    takeFullControl = false;
    character.TryJump();
    return;
  }
  if (time <= 0.2f) return;
  if ((_clingingLeft && !input.left) || (_clingingRight && !input.right)) {
    character.ExitState();
    return;
  }
  if (character.IsNearWall(d, 0.4f, 1.0f) && character.IsNearWall(d, 0.8f, 1.0f)) {
    Vector3 v = torso->velocity();
    // Only a fall is cancelled; upward speed is kept.
    if (v.y < 0.0f) {
      v.y = 0.0f;
      torso->SetVelocity(v);
    }
    const float side = input.left ? -1.0f : 1.0f;
    // Scaling by dt turns the impulse into a steady force: at a step of 0.02 the default 200 adds
    // 4 each time.
    torso->AddForce(Vector3(100.0f * dt * side, upwardClimbForce * dt, 0), ForceMode::Impulse);
    return;
  }
  // The top of the wall is at hand height: hop over it.
  if (character.IsNearWall(d, -0.25f, 1.0f)) torso->SetVelocity(torso->velocity() + Vector3(0, 8, 0));
  character.ExitState();
}
