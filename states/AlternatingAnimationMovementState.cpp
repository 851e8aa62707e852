/*
 * Switches between two animations on successive plays, using a counter shared by all states of
 * this class.
 */
#include "states/AlternatingAnimationMovementState.h"

#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/base/FieldVisitor.h"

CO_REGISTER(AlternatingAnimationMovementState, SlowMovementMovementState) {}
CO_RESET_STATICS(AlternatingAnimationMovementState) { _playCount = 0; }

void AlternatingAnimationMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_alternateAnimationName", _alternateAnimationName);
}

void AlternatingAnimationMovementState::CopyValues(const CharacterMovementState& source) {
  SlowMovementMovementState::CopyValues(source);
  // A source of another class has no alternate name, so the present one is kept.
  if (auto* s = dynamic_cast<const AlternatingAnimationMovementState*>(&source))
    _alternateAnimationName = s->_alternateAnimationName;
}

// Even counts play the base animation, so the first play after a reset uses it. The count goes up
// even when nothing could be played.
void AlternatingAnimationMovementState::PlayAnimation(CharacterMovement&, CharacterPhysics& physics) {
  if (Animator* a = physics.animator.get(); a && !fullBodyAnimationState.empty())
    a->Play(_playCount % 2 != 0 ? _alternateAnimationName : fullBodyAnimationState, 0, 0.0f);
  _playCount += 1;
}
