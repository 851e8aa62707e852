/*
 * On start, picks one of three objects by difficulty level and hides the others. A running total
 * shared by all instances shifts the level by one whenever it reaches 1 or -1.
 */
#include "building/ActivateBasedOnDifficulty.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(ActivateBasedOnDifficulty, Behaviour) {}
CO_RESET_STATICS(ActivateBasedOnDifficulty) { _accumulatedChance = 0.0f; }

void ActivateBasedOnDifficulty::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_chanceToLowerDifficulty", _chanceToLowerDifficulty);
  v.Field("_difficulty0", _difficulty0);
  v.Field("_difficulty1", _difficulty1);
  v.Field("_difficulty2", _difficulty2);
}

void ActivateBasedOnDifficulty::Start() {
  int level = PlayerPromotion::difficultyLevel;
  // With 0.334 the total goes 0.334, 0.668, 1.002: the third start drops a level and carries 0.002
  // on.
  _accumulatedChance += _chanceToLowerDifficulty;
  if (_accumulatedChance >= 1.0f) {
    _accumulatedChance -= 1.0f;
    level -= 1;
  } else if (_accumulatedChance <= -1.0f) {
    _accumulatedChance += 1.0f;
    level += 1;
  }
  // Levels outside 0 to 2 fall to the nearest end, so a lowered 0 still shows _difficulty0.
  GameObject* shown = level <= 0 ? _difficulty0.get() : (level == 1 ? _difficulty1.get() : _difficulty2.get());
  for (GameObject* variant : {_difficulty0.get(), _difficulty1.get(), _difficulty2.get()})
    if (variant && variant != shown) variant->SetActive(false);
  if (shown) shown->SetActive(true);
}
