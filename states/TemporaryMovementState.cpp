/*
 * Leaves the authored settings alone until duration has passed, then loosens them and calls an
 * overridable hook that decides about ending.
 */
#include "states/TemporaryMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"

CO_REGISTER(TemporaryMovementState, CharacterMovementState) {}

void TemporaryMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("duration", duration);
  v.Field("alwaysExitState", alwaysExitState);
}

void TemporaryMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                      float time) {
  if (time <= duration) return;
  // Repeated in each later step, so the hook keeps being asked until the state ends.
  takeFullControl = false;
  canInterrupt = true;
  ConsiderExitingState(character, input, physics, time);
}

void TemporaryMovementState::ConsiderExitingState(CharacterMovement& character, CharacterInput&, CharacterPhysics&,
                                                  float) {
  // Without the flag the state stays on, now open to interruption.
  if (alwaysExitState) character.ExitState();
}
