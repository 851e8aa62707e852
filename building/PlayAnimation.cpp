#include "building/PlayAnimation.h"

#include "character/CharacterMovement.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(PlayAnimation, Behaviour) {}

void PlayAnimation::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_movementState", _movementState);
  v.Field("_facingDirection", _facingDirection);
}

void PlayAnimation::Setup(CharacterMovementState* state) {
  _movementState = Ref<CharacterMovementState>(state);
  _hasPlayed = false;
  Debug::Log("Setup play state  " + (state ? state->name() : std::string("null")));
}

void PlayAnimation::Update() {
  if (_hasPlayed) return;
  _hasPlayed = true;
  CharacterMovement* character = GetComponent<CharacterMovement>();
  if (!character) {
    Debug::LogWarning("play animation: no character on " + gameObject()->name());
    return;
  }
  if (CharacterMovementState* state = _movementState.get()) character->PlayMovementState(state, false);
  if (_facingDirection != 0) character->ForceFacingDirection(_facingDirection < 0 ? -1 : 1);
}
