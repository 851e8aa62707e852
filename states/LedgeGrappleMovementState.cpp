/*
 * Adds a climb to the ordinary run. RunState lets the base steer first, then checks the ways out
 * in order (turning round, jump, letting go, attacks), and pulls the body up only if none applies.
 * Handing back control makes the state interruptible without ending it.
 */
#include "states/LedgeGrappleMovementState.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "engine/base/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(LedgeGrappleMovementState, MobileMovementState) {}

void LedgeGrappleMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                           CharacterPhysics& physics) {
  MobileMovementState::EnterState(character, input, physics);
  climbingDirection = character.FacingDirection();
  _entryJumpPress = input.PressJump();
}

void LedgeGrappleMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                         float time) {
  MobileMovementState::RunState(character, input, physics, time);
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  // Checked after the base call, because the base updates the facing from the held direction.
  if (character.FacingDirection() != climbingDirection) {
    character.ExitState();
    return;
  }
  const auto handBack = [this] {
    canInterrupt = true;
    takeFullControl = false;
  };
  // One step with jump released arms it, so a later press counts as a new jump.
  if (!input.PressJump()) _entryJumpPress = false;
  if (input.PressJump() && !_entryJumpPress) {
    // Control is given up before TryJump, so that the jump finds the state interruptible.
    handBack();
    character.TryJump();
    return;
  }
  if (input.down || !(input.left || input.right)) {
    handBack();
    return;
  }
  if (input.PressPrimary()) {
    Debug::LogDebug("Try attack while ledge grappling");
    character.TryAttack(true);
    return;
  }
  if (input.PressSecondary()) {
    input.ClearAttackInput();
    handBack();
    return;
  }
  if (time <= 0.15f) return;
  Vector3 v = torso->velocity();
  if (v.y < 0.0f) {
    v.y = 0.0f;
    torso->SetVelocity(v);
  }
  if (character.HasHandNearGround() || character.AreHandsTouchingGround()) {
    const float side = input.left ? -1.0f : 1.0f;
    // With a step of 0.02 seconds this is an impulse of 4 sideways and 7.6 upward.
    torso->AddForce(Vector3(200.0f * dt * side, 380.0f * dt, 0), ForceMode::Impulse);
  }
  const Vector3 ahead(static_cast<float>(climbingDirection), 0, 0);
  // No wall ahead means the body has cleared the ledge, so the climb is over.
  if (!character.IsNearWall(ahead, -0.3f, 0.6f)) {
    handBack();
    character.ExitState();
  }
}
