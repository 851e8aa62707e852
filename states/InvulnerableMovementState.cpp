/*
 * Brackets the base state's entry and exit with an invulnerability time on the character's Health;
 * a character without Health just plays the pose.
 */
#include "states/InvulnerableMovementState.h"

#include <limits>

#include "character/CharacterMovement.h"
#include "combat/Health.h"

CO_REGISTER(InvulnerableMovementState, CharacterMovementState) {}

void InvulnerableMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                           CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  // Infinity needs no renewal while the state runs, however long that is, but it cannot run out,
  // so ExitState has to set it to zero.
  if (Health* health = character.GetHealth()) health->SetInvulnerable(std::numeric_limits<float>::infinity());
}

void InvulnerableMovementState::ExitState(CharacterMovement& character, CharacterInput& input,
                                          CharacterPhysics& physics, float time) {
  CharacterMovementState::ExitState(character, input, physics, time);
  if (Health* health = character.GetHealth()) health->SetInvulnerable(0.0f);
}
