#pragma once

// Career counters of the promotion track.
struct PlayerPromotion {
  static inline int bossesDefeated = 0;
  static inline int difficultyLevel = 0;
};
