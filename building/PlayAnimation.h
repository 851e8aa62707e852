#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;

// Starts a character in a given state: placed idle workers and spawned characters carry one, and at
// its next frame it plays the state once on the character (not forced) and turns it to a set facing.
class PlayAnimation : public Behaviour {
  CO_OBJECT(PlayAnimation, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Setup(CharacterMovementState* state);
  bool HasPlayed() const { return _hasPlayed; }

  void Update() override;

 private:
  Ref<CharacterMovementState> _movementState;
  // -1 or +1; 0 leaves the character's facing as it is.
  int _facingDirection = 0;
  bool _hasPlayed = false;
};
