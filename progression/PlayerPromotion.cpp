#include "progression/PlayerPromotion.h"

#include "engine/base/TypeInfo.h"

CO_REGISTER(PlayerPromotion, SingletonBehaviour<PlayerPromotion>) {}
CO_RESET_STATICS(PlayerPromotion) {
  bossesDefeated = 0;
  difficultyLevel = 0;
  overallPromotionLevel = 0;
}
