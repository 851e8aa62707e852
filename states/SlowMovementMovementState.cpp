#include "states/SlowMovementMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(SlowMovementMovementState, CharacterMovementState) {}

void SlowMovementMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("slowForTime", slowForTime);
  v.Field("slowAmount", slowAmount);
}

void SlowMovementMovementState::CopyValues(const CharacterMovementState& source) {
  CharacterMovementState::CopyValues(source);
  if (auto* s = dynamic_cast<const SlowMovementMovementState*>(&source)) {
    slowForTime = s->slowForTime;
    slowAmount = s->slowAmount;
  }
}

void SlowMovementMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  if (time >= slowForTime) return;
  if (Rigidbody* torso = character.Torso())
    torso->SetVelocity(torso->velocity() * (1.0f - slowAmount * Time::fixedDeltaTime()));
}
