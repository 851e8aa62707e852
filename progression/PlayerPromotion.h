#pragma once

// Career counters of the promotion track.
struct PlayerPromotion {
  static inline int bossesDefeated = 0;
  static inline int difficultyLevel = 0;
  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();
};
