#include "progression/PlayerPromotion.h"

#include "engine/base/TypeInfo.h"

// A plain record of counters, so no type registration: only its reset.
CO_RESET_STATICS(PlayerPromotion) {
  bossesDefeated = 0;
  difficultyLevel = 0;
}
