/*
 * Judges the slapped character once, a third of a second in, and in each step leaves the ending of
 * the stun to the inherited StunEnd.
 */
#include "states/SlappedMovementState.h"

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "combat/Health.h"

CO_REGISTER(SlappedMovementState, StunnedMovementState) {}

void SlappedMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics& physics,
                                    float time) {
  if (time > 0.34f && !_checkedCharacter) {
    // Set before the test, so a character that fails it is not asked again.
    _checkedCharacter = true;
    const Health* health = character.GetHealth();
    if (health && health->maxHealth > 3.0f && character.IsAlive()) physics.SetLegCorrection(true);
  }
  StunEnd(character);
}
