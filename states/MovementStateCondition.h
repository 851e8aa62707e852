#pragma once
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"

class CharacterMovement;
class CharacterMovementState;

// A test stored in a state asset: when it fails, the play falls back to `alternateState`, or fails
// when there is none.
class MovementStateCondition {
 public:
  Ref<CharacterMovementState> alternateState;

  void Fields(FieldVisitor& v);
  // True when the first set flag whose test passes is found; a condition without flags fails.
  bool Evaluate(CharacterMovement& character) const;

 private:
  bool _isInAir = false;
  bool _isOnGround = false;
  bool _isNotTumbling = false;
  bool _isNotOnFire = false;
  bool _affectedByToxicOdours = false;
  bool _affectedByBoredom = false;
};
