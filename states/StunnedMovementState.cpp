/*
 * Waits in each step for the character's stun to run out, then StunEnd picks what follows; derived
 * states can call it from their own RunState.
 */
#include "states/StunnedMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

CO_REGISTER(StunnedMovementState, CharacterMovementState) {}

void StunnedMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("tumbleState", tumbleState);
  v.Field("getUpState", getUpState);
}

void StunnedMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float) {
  StunEnd(character);
}

void StunnedMovementState::StunEnd(CharacterMovement& character) {
  if (character.IsStunned()) return;
  Rigidbody* torso = character.Torso();
  // Speed is tested first, so a fast body tumbles even when it lies on the ground.
  if (tumbleState && torso && torso->velocity().magnitude() > 7.0f) {
    character.PlayMovementState(tumbleState.get(), true);
    return;
  }
  // An up axis with y below 0.5 leans more than 60 degrees from vertical.
  const bool lying = torso && torso->transform()->up().y < 0.5f;
  if (getUpState && lying && !character.IsInAir(0.9f, 0.0f)) {
    character.PlayMovementState(getUpState.get(), true);
    return;
  }
  // Reached when upright, in the air, or when the fitting follow-up state is not set.
  character.ExitState();
}
