#pragma once
#include "core/singletons/SingletonBehaviour.h"

// The career record: the promotions and promotion doors of the current run, and the counters that
// outlive the scene.
class PlayerPromotion : public SingletonBehaviour<PlayerPromotion> {
  CO_OBJECT(PlayerPromotion, SingletonBehaviour<PlayerPromotion>)
 public:
  static inline int bossesDefeated = 0;
  static inline int difficultyLevel = 0;
  // Promotions over the whole career.
  static inline int overallPromotionLevel = 0;

  // Promotions taken since the run began.
  int PromotionLevel() const { return promotionLevel; }
  void SetPromotionLevel(int level) { promotionLevel = level; }
  // Full experience bars that opened, or tried to open, a promotion door.
  int PromotionDoorLevel() const { return promotionDoorLevel; }
  void SetPromotionDoorLevel(int level) { promotionDoorLevel = level; }

  // Writes the career record to the preference store; the keys come with the career record, so
  // until then the counters live as long as the program.
  void SavePlayerPromotion() {}

  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

 private:
  int promotionLevel = 0;
  int promotionDoorLevel = 0;
};
