/*
 * Lets the inherited slow-movement action run in full and then passes numberOfDeaths to the
 * Experience instance; where none exists, the move still plays and nothing is doubled.
 */
#include "states/ExperienceIncreaseMovementState.h"

#include "engine/base/FieldVisitor.h"
#include "progression/Experience.h"

CO_REGISTER(ExperienceIncreaseMovementState, SlowMovementMovementState) {}

void ExperienceIncreaseMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("numberOfDeaths", numberOfDeaths);
}

void ExperienceIncreaseMovementState::CopyValues(const CharacterMovementState& source) {
  SlowMovementMovementState::CopyValues(source);
  if (auto* s = dynamic_cast<const ExperienceIncreaseMovementState*>(&source)) numberOfDeaths = s->numberOfDeaths;
}

void ExperienceIncreaseMovementState::PerformAction(CharacterMovement& character, CharacterPhysics& physics,
                                                    int actionCount, AnimationMessageData* data) {
  SlowMovementMovementState::PerformAction(character, physics, actionCount, data);
  // actionCount is not looked at, so a clip that acts twice in one play makes this request twice.
  if (auto* xp = Experience::Instance()) xp->DoubleExperienceFor(numberOfDeaths);
}
