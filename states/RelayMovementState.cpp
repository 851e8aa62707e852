/*
 * Runs the base state's step first, then checks the play time and hands over to the next state.
 */
#include "states/RelayMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"

CO_REGISTER(RelayMovementState, SlowMovementMovementState) {}

void RelayMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("duration", duration);
  v.Field("nextState", nextState);
}

void RelayMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                  float time) {
  SlowMovementMovementState::RunState(character, input, physics, time);
  // Strictly greater: a step at exactly 0.3 s still brakes, and the next one switches.
  if (time > duration) character.PlayMovementState(nextState.get(), true, ComboIndex());
}
