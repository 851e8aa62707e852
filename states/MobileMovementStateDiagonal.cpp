/*
 * Steers x and z toward one shared target while a direction is held; with none held it brakes x
 * and leaves z alone.
 */
#include "states/MobileMovementStateDiagonal.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/time/Time.h"
#include "states/BodySteering.h"

CO_REGISTER(MobileMovementStateDiagonal, CharacterMovementState) {}

void MobileMovementStateDiagonal::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("lerpSpeedStrength", lerpSpeedStrength);
}

void MobileMovementStateDiagonal::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics&,
                                           float) {
  Rigidbody* torso = character.Torso();
  const float dt = Time::fixedDeltaTime();
  if (!(input.left || input.right)) {
    BodySteering::StopX(torso, dt);
    return;
  }
  character.CalculateFacingDirection();
  // The sign comes from the facing, so it must be updated first. A run speed of 5 facing left
  // gives -5 on both axes, about 7.1 along the diagonal.
  const float target = character.RunSpeed() * static_cast<float>(character.FacingDirection());
  BodySteering::LerpX(torso, target, dt * lerpSpeedStrength);
  BodySteering::LerpZ(torso, target, dt * lerpSpeedStrength);
}
